#pragma once

#include <QtGlobal>

#include <memory>

namespace velmora::test {

/// Another program on the test's X server, on a connection of its own: it can take key combinations for
/// itself, as a desktop's shortcut daemon does, and show a plain window that the window manager manages, for
/// tests that need some other application in front. Its grabs and window go when it ends.
class ForeignProgram {
public:
    ForeignProgram();
    ~ForeignProgram();
    ForeignProgram(const ForeignProgram &) = delete;
    ForeignProgram &operator=(const ForeignProgram &) = delete;

    /// Grabs the X keycode with exactly these X modifiers (Shift 1, Lock 2, Control 4, Mod1 8, Mod2 16, Mod4
    /// 64); false when another client holds it.
    bool grab(quint8 keycode, quint16 modifiers);
    void ungrab(quint8 keycode, quint16 modifiers);
    /// Another client holds the combination: this one cannot take it (when it can, it lets go at once).
    [[nodiscard]] bool isHeld(quint8 keycode, quint16 modifiers);
    /// Waits, running the event loop, until isHeld answers `wanted`; false when it did not within the time.
    [[nodiscard]] bool waitHeld(quint8 keycode, quint16 modifiers, bool wanted = true, int timeoutMs = 15000);

    /// The X modifiers and locks now in force (Lock 2 for Caps Lock, usually Mod2 16 for Num Lock).
    [[nodiscard]] quint16 state();

    /// Maps a window of class "Foreign" and waits until the window manager has taken it on; 0 when it did
    /// not within 5 s.
    quint32 showWindow();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace velmora::test
