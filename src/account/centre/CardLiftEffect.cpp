#include "account/centre/CardLiftEffect.h"

#include "account/centre/CardLift.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {
/// Room for the shadow around the grown card.
constexpr double kShadowReach = 4;
} // namespace

CardLiftEffect::CardLiftEffect(QObject *parent) : QGraphicsEffect(parent) {}

void CardLiftEffect::setProgress(double progress) {
    if (qFuzzyCompare(progress, m_progress)) {
        return;
    }
    m_progress = progress;
    updateBoundingRect();
    update();
}

QTransform CardLiftEffect::transformFor(const QRectF &rect) const {
    const CardLift lift = cardLift(rect.size());
    const double scale = 1 + (lift.scale - 1) * m_progress;
    const QPointF centre = rect.center();
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.scale(scale, scale);
    transform.translate(-centre.x(), -centre.y());
    return transform;
}

QRectF CardLiftEffect::boundingRectFor(const QRectF &rect) const {
    return transformFor(rect).mapRect(rect).adjusted(-kShadowReach, -kShadowReach, kShadowReach,
                                                     kShadowReach);
}

void CardLiftEffect::draw(QPainter *painter) {
    if (m_progress <= 0) {
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap source = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    const QRectF bounds = sourceBoundingRect(Qt::LogicalCoordinates);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setTransform(transformFor(bounds), true);
    // A faint shadow that grows with the lift, so the card seems to rise off the page.
    for (int ring = 3; ring >= 1; --ring) {
        QPainterPath shadow;
        shadow.addRoundedRect(bounds.adjusted(-ring, -ring + 1, ring, ring + 1), 15 + ring, 15 + ring);
        painter->fillPath(shadow, QColor(0, 0, 0, int(10 * m_progress)));
    }
    painter->drawPixmap(offset, source);
    painter->restore();
}

} // namespace velmora
