#include "widgets/image/ImageView.h"

#include "widgets/appearance/SystemColors.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/image/ImageTools.h"

#include <QPainter>

namespace velmora {

ImageView::ImageView(QWidget *parent) : QLabel(parent) {}

void ImageView::setImage(const QImage &image) {
    m_image = image;
    if (image.isNull()) {
        m_template = false;
    }
    // A label keeps a pixmap: the crop to the view's shape works on it.
    setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
    update();
}

void ImageView::setTemplate(bool isTemplate) {
    m_template = isTemplate && !m_image.isNull();
    update();
}

void ImageView::setImageScaling(ImageScaling scaling) {
    m_scaling = scaling;
    update();
}

void ImageView::setImageAlignment(ImageAlignment alignment) {
    m_alignment = alignment;
    update();
}

void ImageView::setImageFrameStyle(ImageFrameStyle style) {
    m_frameStyle = style;
    update();
}

QRectF ImageView::placed(QSizeF picture, const QRectF &bounds, ImageScaling scaling,
                         ImageAlignment alignment) {
    QSizeF size = picture;
    switch (scaling) {
    case ImageScaling::ProportionallyDown:
        if (picture.width() > bounds.width() || picture.height() > bounds.height()) {
            size = picture.scaled(bounds.size(), Qt::KeepAspectRatio);
        }
        break;
    case ImageScaling::ProportionallyUpOrDown:
        size = picture.scaled(bounds.size(), Qt::KeepAspectRatio);
        break;
    case ImageScaling::AxesIndependently:
        size = bounds.size();
        break;
    case ImageScaling::None:
        break;
    }
    const double freeX = bounds.width() - size.width();
    const double freeY = bounds.height() - size.height();
    double x = freeX / 2;
    double y = freeY / 2;
    switch (alignment) {
    case ImageAlignment::Top:
        y = 0;
        break;
    case ImageAlignment::TopLeft:
        x = 0;
        y = 0;
        break;
    case ImageAlignment::TopRight:
        x = freeX;
        y = 0;
        break;
    case ImageAlignment::Left:
        x = 0;
        break;
    case ImageAlignment::Bottom:
        y = freeY;
        break;
    case ImageAlignment::BottomLeft:
        x = 0;
        y = freeY;
        break;
    case ImageAlignment::BottomRight:
        x = freeX;
        y = freeY;
        break;
    case ImageAlignment::Right:
        x = freeX;
        break;
    case ImageAlignment::Center:
        break;
    }
    return {bounds.topLeft() + QPointF(x, y), size};
}

void ImageView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPixmap shown = pixmap();
    if (!shown.isNull()) {
        QImage picture = shown.toImage();
        if (m_template) {
            const QColor ink = WidgetTheme::share().resolve(SystemColors::color(SystemColor::Label), this);
            picture = ImageTools::tint(picture, ink, ImageTools::TintMode::In);
        }
        painter.drawImage(placed(picture.deviceIndependentSize(), QRectF(rect()), m_scaling, m_alignment),
                          picture);
    }
    if (m_frameStyle != ImageFrameStyle::None) {
        painter.setPen(
            QPen(WidgetTheme::share().resolve(SystemColors::color(SystemColor::Separator), this), 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

ImageView *ImageView::make(const std::optional<QImage> &image, bool isTemplate, ImageScaling scaling,
                           ImageAlignment alignment, std::optional<ImageFrameStyle> frameStyle,
                           QWidget *parent) {
    auto *view = new ImageView(parent);
    view->setImage(image.value_or(QImage()));
    view->setTemplate(isTemplate);
    view->setImageScaling(scaling);
    view->setImageAlignment(alignment);
    if (frameStyle) {
        view->setImageFrameStyle(*frameStyle);
    }
    return view;
}

ImageView *ImageView::make(const QString &name, bool isTemplate, ImageScaling scaling,
                           ImageAlignment alignment, std::optional<ImageFrameStyle> frameStyle,
                           QWidget *parent) {
    return make(ImageTools::named(name), isTemplate, scaling, alignment, frameStyle, parent);
}

} // namespace velmora
