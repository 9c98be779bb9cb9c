#include "widgets/hud/KXHudContentView.h"

#include "widgets/view/LayerStyle.h"

#include <QPainter>

namespace velmora {

KXHudContentView::KXHudContentView(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void KXHudContentView::setStyle(KXHudStyle style) {
    m_style = style;
    update();
}

void KXHudContentView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // Every pixel opaque: the window's shape, not translucency, rounds the corners.
    painter.fillRect(rect(), HudStyle::background(m_style));
    painter.setRenderHint(QPainter::Antialiasing);
    QColor edge = HudStyle::foreground(m_style);
    edge.setAlphaF(0.12F);
    painter.setPen(QPen(edge, 1));
    painter.drawPath(
        cornerPath(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius - 0.5, kAllCorners, false));
}

} // namespace velmora
