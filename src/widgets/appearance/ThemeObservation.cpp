#include "widgets/appearance/ThemeObservation.h"

#include "platform/appearance/Appearance.h"
#include "widgets/appearance/WidgetTheme.h"

namespace velmora {

bool isAppDarkMode() {
    return WidgetTheme::share().applicationScheme() == ColorScheme::Dark;
}

bool isSystemDarkMode() {
    return Appearance::shared().isDark();
}

} // namespace velmora
