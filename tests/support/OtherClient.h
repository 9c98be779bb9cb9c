#pragma once

#include <QPoint>
#include <QtGlobal>

#include <initializer_list>
#include <memory>

namespace velmora::test {

/// Another program on the test's X server: a connection of its own with a window that can take the focus, and
/// input sent through XTEST, which the server treats as a user's typing and clicking.
class OtherClient {
public:
    OtherClient();
    ~OtherClient();
    OtherClient(const OtherClient &) = delete;
    OtherClient &operator=(const OtherClient &) = delete;

    /// False without a display or without XTEST.
    [[nodiscard]] bool isOpen() const;
    [[nodiscard]] quint32 window() const;
    /// The middle of its window, in screen coordinates.
    [[nodiscard]] QPoint centre() const;

    /// Gives the keyboard focus to its window, or to any window of the display (one of the test's own).
    void focus();
    void focus(quint32 window);

    void press(quint8 keycode);
    void release(quint8 keycode);
    /// Press and release.
    void tap(quint8 keycode);
    /// Holds the modifiers down in order, taps the key, and lets go of them in reverse order.
    void chord(std::initializer_list<quint8> modifiers, quint8 keycode);
    void moveTo(QPoint where);
    /// Moves there and presses and releases the button (1 left, 3 right).
    void click(QPoint where, int button = 1);

    /// Waits until the server has handled everything sent so far.
    void sync();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace velmora::test
