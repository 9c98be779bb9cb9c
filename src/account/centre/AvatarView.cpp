#include "account/centre/AvatarView.h"

#include "widgets/appearance/SystemColors.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/image/ImageTools.h"
#include "widgets/view/ViewStyle.h"

#include <QPainter>

namespace velmora {

void AvatarView::paintEvent(QPaintEvent *event) {
    const LayerStyle layer = ViewStyle::of(this);
    if (!layer.masksToBounds || layer.cornerRadius <= 0 || image().isNull()) {
        ImageView::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipPath(
        cornerPath(QRectF(rect()), layer.cornerRadius, layer.maskedCorners, layer.continuousCorners));
    QImage picture = image();
    if (isTemplate()) {
        picture = ImageTools::tint(
            picture, WidgetTheme::share().resolve(SystemColors::color(SystemColor::Label), this),
            ImageTools::TintMode::In);
    }
    painter.drawImage(
        placed(picture.deviceIndependentSize(), QRectF(rect()), imageScaling(), imageAlignment()), picture);
}

} // namespace velmora
