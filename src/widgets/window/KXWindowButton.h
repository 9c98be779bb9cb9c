#pragma once

#include "widgets/controls/KXCControl.h"
#include "widgets/window/WindowButtonPainter.h"

#include <QPointer>

namespace velmora {

/// One round, self-drawn window button (close, minimize, full screen) for windows that hide the window
/// manager's own. It follows its window: coloured while the window is active or while the pointer is over
/// it, grey otherwise; a minimize button of a full-screen window is paler and shows no glyph. Its action
/// (`clicked`) is sent on a release wherever the pointer is, and a click on an inactive window acts at once.
class KXWindowButton : public KXCControl {
    Q_OBJECT
public:
    explicit KXWindowButton(KXWindowButtonType type = KXWindowButtonType::close, QWidget *parent = nullptr);

    [[nodiscard]] KXWindowButtonType buttonType() const { return m_state.type; }
    /// Also takes the hover away.
    void setButtonType(KXWindowButtonType type);
    /// On: the button does not follow the pointer itself (its row does it for all its buttons).
    [[nodiscard]] bool ignoreMouseHover() const { return m_ignoreMouseHover; }
    void setIgnoreMouseHover(bool ignore);
    [[nodiscard]] bool isActive() const { return m_state.active; }
    void setActive(bool active);
    [[nodiscard]] bool isHover() const { return m_state.hover; }
    void setHover(bool hover);
    [[nodiscard]] bool isWindowFullScreen() const { return m_state.windowFullScreen; }
    void setWindowFullScreen(bool fullScreen);

    /// Every colour of the drawing is made through it.
    [[nodiscard]] const WindowButtonRGBA &RGBA() const { return m_rgba; }
    void setRGBA(WindowButtonRGBA rgba);

    /// What the button follows of its window; each just sets its state.
    void windowDidBecomeActive() { setActive(true); }
    void windowDidResignActive() { setActive(false); }
    void windowDidFullScreen() { setFullScreenState(true); }
    void windowDidExitFullScreen() { setFullScreenState(false); }
    /// The kit's spelling.
    void windowDidExiteFullScreen() { windowDidExitFullScreen(); }

    [[nodiscard]] QSize sizeHint() const override { return {13, 13}; }

    /// A family of buttons: how it draws, and whether a full-screen window disables its minimize button.
    KXWindowButton(KXWindowButtonType type, const WindowButtonLook &look, bool disablesMinimizeInFullScreen,
                   QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setFullScreenState(bool fullScreen);
    /// Starts following the window the button is in now, and takes over its present state.
    void followWindow();

    WindowButtonState m_state;
    WindowButtonLook m_look;
    WindowButtonRGBA m_rgba = defaultWindowButtonRGBA;
    bool m_disablesMinimize;
    bool m_ignoreMouseHover = false;
    QPointer<QWidget> m_window;
};

/// The kit's window button: the same button with the kit's glyphs, whose minimize button stays enabled in
/// full screen.
class KXCWindowButton : public KXWindowButton {
    Q_OBJECT
public:
    explicit KXCWindowButton(KXWindowButtonType type = KXWindowButtonType::close, QWidget *parent = nullptr)
        : KXWindowButton(type, WindowButtonLook::kit(), false, parent) {}

    [[nodiscard]] static KXCWindowButton *buttonWithType(KXWindowButtonType type, QWidget *parent = nullptr) {
        return new KXCWindowButton(type, parent);
    }
};

} // namespace velmora
