#pragma once

#include "widgets/appearance/AppearanceSource.h"
#include "widgets/appearance/WidgetTheme.h"

#include <memory>

namespace velmora::test {

/// While it lives, the widgets see a desktop whose light or dark the test sets; the desktop's own choice
/// comes back when it goes. Header-only: only test programs that link the widgets include it.
class FixedAppearance {
public:
    explicit FixedAppearance(ColorScheme scheme = ColorScheme::Light) {
        auto owned = std::make_unique<FixedAppearanceSource>(scheme);
        m_desktop = owned.get();
        WidgetTheme::share().setSource(std::move(owned));
    }
    ~FixedAppearance() { WidgetTheme::share().setSource(std::make_unique<DesktopAppearanceSource>()); }
    FixedAppearance(const FixedAppearance &) = delete;
    FixedAppearance &operator=(const FixedAppearance &) = delete;

    void setScheme(ColorScheme scheme) { m_desktop->setScheme(scheme); }

private:
    FixedAppearanceSource *m_desktop = nullptr;
};

} // namespace velmora::test
