#include "widgets/hud/KXHudLoadingIndicator.h"

#include <QPainter>

namespace velmora {

namespace {
constexpr int kSpokes = 12;
constexpr int kStepMs = 80;
} // namespace

KXHudLoadingIndicator::KXHudLoadingIndicator(QColor color, QWidget *parent)
    : QWidget(parent), m_color(color) {
    resize(40, 40);
    m_timer.setInterval(kStepMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % kSpokes;
        update();
    });
}

void KXHudLoadingIndicator::setColor(QColor color) {
    m_color = color;
    update();
}

void KXHudLoadingIndicator::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    m_timer.start();
}

void KXHudLoadingIndicator::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    m_timer.stop();
}

void KXHudLoadingIndicator::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(width(), height());
    painter.translate(QRectF(rect()).center());
    const double outer = side / 2 - 2;
    const double inner = outer * 0.5;
    for (int i = 0; i < kSpokes; ++i) {
        // The newest spoke is full, the others fade behind it.
        const int age = (m_step - i + kSpokes) % kSpokes;
        QColor colour = m_color;
        colour.setAlphaF(static_cast<float>(1.0 - 0.75 * age / (kSpokes - 1)));
        painter.setPen(QPen(colour, side / 13, Qt::SolidLine, Qt::RoundCap));
        painter.save();
        painter.rotate(360.0 * i / kSpokes);
        painter.drawLine(QPointF(0, -inner), QPointF(0, -outer));
        painter.restore();
    }
}

} // namespace velmora
