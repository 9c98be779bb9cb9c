#include "widgets/hud/KXHudImageView.h"

#include <QPainter>

namespace velmora {

KXHudImageView::KXHudImageView(qint64 tag, QWidget *parent) : QWidget(parent), m_tag(tag) {
    resize(40, 40);
}

void KXHudImageView::setImage(QImage image) {
    m_image = std::move(image);
    update();
}

void KXHudImageView::paintEvent(QPaintEvent *) {
    if (m_image.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF fitted = m_image.deviceIndependentSize().scaled(size(), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter.drawImage(target, m_image);
}

} // namespace velmora
