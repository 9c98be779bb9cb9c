#include "widgets/tip/KXTipWindow.h"

#include "widgets/appearance/SystemColors.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/controls/Font.h"
#include "widgets/geometry/FrameStore.h"

#include <QCursor>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace velmora {

KXTipWindow::KXTipWindow(QWidget *parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_titleLabel(new QLabel(this)) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(Font::system(11));
}

void KXTipWindow::reloadTip() {
    m_titleLabel->setText(m_tip);
    m_titleLabel->adjustSize();
    m_titleLabel->move(3, 3);
    resize(m_titleLabel->size() + QSize(6, 6));
}

QPointF KXTipWindow::tipOrigin(const QRectF &button, double pointerX, QSizeF tip, const QRectF &screen) {
    double x = std::min(pointerX, screen.right() - 5 - tip.width());
    x = std::max(x, screen.left() + 5);
    return {x, button.bottom() + 8};
}

void KXTipWindow::showForButton(QWidget *button) {
    QWidget *window = button != nullptr ? button->window() : nullptr;
    const QScreen *screen = window != nullptr && window != button ? window->screen() : nullptr;
    if (screen == nullptr) {
        return;
    }
    const QRectF area(button->mapToGlobal(QPointF(0, 0)), QSizeF(button->size()));
    move(tipOrigin(area, QCursor::pos().x(), QSizeF(size()), QRectF(screen->geometry())).toPoint());
    show();
    raise();
}

void KXTipWindow::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const WidgetTheme &theme = WidgetTheme::share();
    const QWidget *owner = parentWidget() != nullptr ? parentWidget() : this;
    painter.fillRect(rect(), theme.resolve(SystemColors::color(SystemColor::ControlBackground), owner));
    painter.setPen(QPen(theme.resolve(SystemColors::color(SystemColor::SystemGray), owner), 1));
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    QPalette palette = m_titleLabel->palette();
    palette.setColor(QPalette::WindowText, theme.resolve(SystemColors::color(SystemColor::Label), owner));
    m_titleLabel->setPalette(palette);
}

} // namespace velmora
