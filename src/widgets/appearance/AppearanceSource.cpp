#include "widgets/appearance/AppearanceSource.h"

#include "platform/appearance/Appearance.h"

namespace velmora {

DesktopAppearanceSource::DesktopAppearanceSource(QObject *parent) : AppearanceSource(parent) {
    connect(&Appearance::shared(), &Appearance::darkChanged, this, &AppearanceSource::changed);
}

ColorScheme DesktopAppearanceSource::scheme() const {
    return Appearance::shared().isDark() ? ColorScheme::Dark : ColorScheme::Light;
}

} // namespace velmora
