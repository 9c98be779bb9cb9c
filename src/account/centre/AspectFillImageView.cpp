#include "account/centre/AspectFillImageView.h"

#include "widgets/image/ImageTools.h"

#include <QPainter>

namespace velmora {

void AspectFillImageView::setImage(const QImage &image) {
    m_image = image;
    update();
}

void AspectFillImageView::paintEvent(QPaintEvent *) {
    if (m_image.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF pixels = m_image.size();
    const QRectF source = ImageTools::aspectFillSource(pixels, QSizeF(size()));
    painter.drawImage(QRectF(rect()), m_image, source);
}

} // namespace velmora
