#include "account/centre/UserBoxView.h"

#include "account/centre/CardLiftEffect.h"
#include "widgets/view/LayerStyle.h"
#include "widgets/view/MouseTracking.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>

namespace velmora {

namespace {
constexpr int kLiftMilliseconds = 300;
constexpr double kOutlineWidth = 0.7;

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(float(alpha));
    return color;
}
} // namespace

UserBoxView::UserBoxView(QWidget *parent)
    : FrameLayout<KXFlipView>(parent), m_animation(new QVariantAnimation(this)) {
    m_animation->setDuration(kLiftMilliseconds);
    m_animation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { setProgress(value.toDouble()); });
    setAnimationEnabled(true);
}

UserBoxView::~UserBoxView() = default;

void UserBoxView::setAnimationEnabled(bool enabled) {
    m_animationEnabled = enabled;
    if (!enabled) {
        stopTrackingMouse(this);
        m_animation->stop();
        setProgress(0);
        setHighlighted(false);
        return;
    }
    const QPointer<UserBoxView> self(this);
    trackMouse(this, [self](QWidget *, KXMouseTrackingPhase phase, QPointF) {
        if (!self) {
            return;
        }
        switch (phase) {
        case KXMouseTrackingPhase::entered:
            self->animateHover(false);
            self->setHighlighted(true);
            break;
        case KXMouseTrackingPhase::exited:
        case KXMouseTrackingPhase::cancelled:
            self->animateHover(true);
            self->setHighlighted(false);
            break;
        case KXMouseTrackingPhase::moved:
            break;
        }
    });
}

void UserBoxView::setColor(const QColor &color) {
    m_color = color;
    update();
}

void UserBoxView::setFill(std::optional<QColor> fill) {
    m_fill = fill;
    update();
}

void UserBoxView::setHighlighted(bool highlighted) {
    if (m_highlighted != highlighted) {
        m_highlighted = highlighted;
        update();
    }
}

void UserBoxView::setCornerRadius(double radius) {
    m_cornerRadius = radius;
    update();
}

void UserBoxView::animateHover(bool toRest) {
    m_target = toRest ? 0 : 1;
    m_animation->stop();
    const double from = liftProgress();
    if (qFuzzyCompare(from + 1, m_target + 1)) {
        setProgress(m_target);
        return;
    }
    m_animation->setStartValue(from);
    m_animation->setEndValue(m_target);
    // The same speed from wherever the card stands.
    m_animation->setDuration(int(kLiftMilliseconds * std::abs(m_target - from)) + 1);
    m_animation->start();
}

double UserBoxView::liftProgress() const {
    return m_effect ? m_effect->progress() : 0;
}

void UserBoxView::setProgress(double progress) {
    if (progress > 0 && m_effect.isNull()) {
        // The effect draws through an off-screen picture, so a card carries one only while it is lifted.
        m_effect = new CardLiftEffect(
            [this](QPainter &painter, const QRectF &rect) { paintPlate(painter, rect); }, this);
        setGraphicsEffect(m_effect);
    }
    if (m_effect) {
        m_effect->setProgress(progress);
        if (progress <= 0 && m_target <= 0) {
            setGraphicsEffect(nullptr);
        }
    }
}

void UserBoxView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // While lifted, the effect draws the plate, grown.
    if (liftProgress() <= 0) {
        paintPlate(painter, QRectF(rect()));
    }
    paintContent(painter);
}

void UserBoxView::paintPlate(QPainter &painter, const QRectF &rect) const {
    const QRectF plate =
        rect.adjusted(kOutlineWidth / 2, kOutlineWidth / 2, -kOutlineWidth / 2, -kOutlineWidth / 2);
    const QPainterPath shape = cornerPath(plate, m_cornerRadius, kAllCorners, true);
    painter.fillPath(shape, m_fill.value_or(withAlpha(m_color, m_highlighted ? 0.3 : 0.15)));
    QLinearGradient outline(plate.topLeft(), plate.topRight());
    outline.setColorAt(0, withAlpha(m_color, 0.4));
    outline.setColorAt(1, withAlpha(m_color, 0.2));
    painter.setPen(QPen(QBrush(outline), kOutlineWidth));
    painter.drawPath(shape);
}

void UserBoxView::paintContent(QPainter &) {}

} // namespace velmora
