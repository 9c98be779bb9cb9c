#include "account/centre/CardLiftEffect.h"

#include "account/centre/CardLift.h"

#include <QPainter>

namespace velmora {

namespace {
/// Room for the shadow around the grown card.
constexpr double kShadowReach = 4;
} // namespace

CardLiftEffect::CardLiftEffect(PlatePainter platePainter, QObject *parent)
    : QGraphicsEffect(parent), m_platePainter(std::move(platePainter)) {}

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
    const QRectF bounds = sourceBoundingRect(Qt::LogicalCoordinates);
    const QRectF grown = transformFor(bounds).mapRect(bounds);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // A faint shadow that grows with the lift, so the card seems to rise off the page.
    painter->setPen(Qt::NoPen);
    for (int ring = 3; ring >= 1; --ring) {
        painter->setBrush(QColor(0, 0, 0, int(12 * m_progress)));
        painter->drawRoundedRect(grown.adjusted(-ring, -ring + 1, ring, ring + 1), 15 + ring, 15 + ring);
    }
    if (m_platePainter) {
        m_platePainter(*painter, grown);
    }
    painter->restore();
    drawSource(painter);
}

} // namespace velmora
