#include "widgets/window/KXWindowButton.h"

#include <QEvent>
#include <QPainter>

namespace velmora {

KXWindowButton::KXWindowButton(KXWindowButtonType type, QWidget *parent)
    : KXWindowButton(type, WindowButtonLook::account(), true, parent) {}

KXWindowButton::KXWindowButton(KXWindowButtonType type, const WindowButtonLook &look,
                               bool disablesMinimizeInFullScreen, QWidget *parent)
    : KXCControl(parent), m_look(look), m_disablesMinimize(disablesMinimizeInFullScreen) {
    m_state.type = type;
    setAccessibleName(windowButtonName(type));
    resize(sizeHint());
    setAttribute(Qt::WA_Hover);
}

void KXWindowButton::setButtonType(KXWindowButtonType type) {
    m_state.type = type;
    setAccessibleName(windowButtonName(type));
    m_state.hover = false;
    update();
}

void KXWindowButton::setIgnoreMouseHover(bool ignore) {
    m_ignoreMouseHover = ignore;
    if (ignore) {
        // What the pointer did so far belongs to the row from now on.
        return;
    }
    setHover(underMouse());
}

void KXWindowButton::setActive(bool active) {
    m_state.active = active;
    update();
}

void KXWindowButton::setHover(bool hover) {
    m_state.hover = hover;
    update();
}

void KXWindowButton::setWindowFullScreen(bool fullScreen) {
    m_state.windowFullScreen = fullScreen;
    update();
}

void KXWindowButton::setRGBA(WindowButtonRGBA rgba) {
    m_rgba = rgba ? std::move(rgba) : WindowButtonRGBA(defaultWindowButtonRGBA);
    update();
}

void KXWindowButton::setFullScreenState(bool fullScreen) {
    setWindowFullScreen(fullScreen);
    if (m_disablesMinimize && m_state.type == KXWindowButtonType::minimize) {
        setEnabled(!fullScreen);
    }
}

void KXWindowButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    paintWindowButton(painter, size(), m_state, m_look, m_rgba);
}

void KXWindowButton::enterEvent(QEnterEvent *event) {
    KXCControl::enterEvent(event);
    if (!m_ignoreMouseHover) {
        setHover(true);
    }
}

void KXWindowButton::leaveEvent(QEvent *event) {
    KXCControl::leaveEvent(event);
    if (!m_ignoreMouseHover) {
        setHover(false);
    }
}

void KXWindowButton::showEvent(QShowEvent *event) {
    KXCControl::showEvent(event);
    followWindow();
}

bool KXWindowButton::event(QEvent *event) {
    const bool handled = KXCControl::event(event);
    switch (event->type()) {
    case QEvent::ParentChange:
        followWindow();
        break;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        // A window hands these on to its visible widgets.
        setActive(isActiveWindow());
        break;
    default:
        break;
    }
    return handled;
}

bool KXWindowButton::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_window && event->type() == QEvent::WindowStateChange) {
        const bool fullScreen = m_window->isFullScreen();
        if (fullScreen != m_state.windowFullScreen) {
            setFullScreenState(fullScreen);
        }
    }
    return false;
}

void KXWindowButton::followWindow() {
    QWidget *now = window();
    if (now == m_window) {
        return;
    }
    if (m_window) {
        m_window->removeEventFilter(this);
    }
    m_window = now;
    if (now == this) {
        // Not in a window of its own making: a lone button follows nothing.
        m_window = nullptr;
        return;
    }
    now->installEventFilter(this);
    // The window may already be active or full screen when the button arrives.
    setActive(now->isActiveWindow());
    if (now->isFullScreen() != m_state.windowFullScreen) {
        setFullScreenState(now->isFullScreen());
    }
}

} // namespace velmora
