#include "account/AccountImages.h"

#include "widgets/appearance/WidgetTheme.h"
#include "widgets/image/ImageTools.h"

#include <QPixmap>

// The artwork lives in a static library, whose resources the linker would drop unless asked for by name.
static void initAccountImages() {
    Q_INIT_RESOURCE(AccountImages);
}

namespace velmora::AccountImages {

std::optional<QImage> named(const QString &name) {
    static const bool loaded = [] {
        initAccountImages();
        return true;
    }();
    Q_UNUSED(loaded);
    return ImageTools::named(name);
}

QIcon icon(const QString &name) {
    const std::optional<QImage> picture = named(name);
    return picture ? QIcon(QPixmap::fromImage(*picture)) : QIcon();
}

std::optional<QImage> tinted(const QString &name, const ThemeColor &color, const QWidget *view) {
    const std::optional<QImage> picture = named(name);
    return picture ? velmora::tinted(*picture, WidgetTheme::share().resolve(color, view)) : std::nullopt;
}

ImageView *view(const QString &name, ImageScaling scaling, QWidget *parent) {
    return ImageView::make(named(name), false, scaling, ImageAlignment::Center, std::nullopt, parent);
}

} // namespace velmora::AccountImages
