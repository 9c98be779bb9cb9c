#include "preferences/window/WindowOperateButton.h"

#include "preferences/window/WindowOperateImageView.h"
#include "widgets/window/WindowButtonPainter.h"

namespace velmora {

WindowOperateButton::WindowOperateButton(QWidget *parent)
    : QAbstractButton(parent), m_bgView(new WindowOperateImageView(this)) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
    setAccessibleName(windowButtonName(static_cast<KXWindowButtonType>(m_drawnType)));
    redraw();
}

WindowOperateButton *WindowOperateButton::operateButtonWithType(qint64 type, QWidget *parent) {
    auto *button = new WindowOperateButton(parent);
    button->setOperateType(type);
    return button;
}

void WindowOperateButton::setOperateType(qint64 type) {
    m_operateType = type;
    if (type >= 0 && type <= 2) {
        m_drawnType = type;
        setAccessibleName(windowButtonName(static_cast<KXWindowButtonType>(type)));
        redraw();
    }
}

void WindowOperateButton::setShowTitle(bool show) {
    m_showTitle = show;
    redraw();
}

void WindowOperateButton::active() {
    if (m_operateType >= 0 && m_operateType <= 2) {
        m_colour = true;
        redraw();
    }
}

void WindowOperateButton::deactive() {
    m_colour = false;
    redraw();
}

void WindowOperateButton::redraw() {
    const WindowButtonState state{static_cast<KXWindowButtonType>(m_drawnType), m_colour, m_showTitle, false};
    m_bgView->setPainter([state](QPainter &painter, QSizeF size) {
        paintWindowButton(painter, size, state, WindowButtonLook::kit());
    });
}

void WindowOperateButton::paintEvent(QPaintEvent *) {}

void WindowOperateButton::resizeEvent(QResizeEvent *event) {
    QAbstractButton::resizeEvent(event);
    // The disc is as wide as the button, centred.
    const int side = width();
    m_bgView->setGeometry(0, (height() - side) / 2, side, side);
}

} // namespace velmora
