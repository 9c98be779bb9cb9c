#include "widgets/hud/KXHudProgressView.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace velmora {

namespace {

double clampedProgress(double progress) {
    return std::isnan(progress) ? 0 : std::clamp(progress, 0.0, 1.0);
}

} // namespace

KXHudProgressView::KXHudProgressView(KXHudStyle style, QWidget *parent) : QWidget(parent), m_style(style) {
    resize(40, 40);
}

void KXHudProgressView::setStyle(KXHudStyle style) {
    m_style = style;
    update();
}

void KXHudProgressView::setProgress(double progress) {
    m_progress = clampedProgress(progress);
    m_progressText = percentText(m_progress);
    update();
}

QString KXHudProgressView::percentText(double progress) {
    // Cut down, so that a nearly finished task does not claim 100%; a tiny allowance keeps 0.29 at 29.
    const double percent = clampedProgress(progress) * 100;
    return QStringLiteral("%1%").arg(static_cast<int>(std::floor(percent + 1e-9)));
}

void KXHudProgressView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour = HudStyle::foreground(m_style);
    const QPointF centre = QRectF(rect()).center();
    const double ring = height() / 2.0 - 2;
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, ring, ring);

    const double pie = ring - 3;
    if (m_progress <= 0 || pie <= 0) {
        return;
    }
    // From twelve o'clock, clockwise; Qt's angles run counter-clockwise from three o'clock in 1/16 degrees.
    QPainterPath path;
    path.moveTo(centre);
    path.arcTo(QRectF(centre.x() - pie, centre.y() - pie, 2 * pie, 2 * pie), 90, -360 * m_progress);
    path.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(path);
}

} // namespace velmora
