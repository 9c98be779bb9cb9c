#pragma once

#include "widgets/appearance/AppearanceSource.h"
#include "widgets/appearance/WidgetTheme.h"

#include <QApplication>
#include <QPalette>

#include <memory>

namespace velmora::test {

/// While it lives, the widgets see a desktop whose light or dark the test sets; the desktop's own choice
/// comes back when it goes, with the application palette of before: without a settings portal the desktop's
/// choice is read from that palette, which a dark scheme set here would otherwise leave dark. Header-only:
/// only test programs that link the widgets include it.
class FixedAppearance {
public:
    explicit FixedAppearance(ColorScheme scheme = ColorScheme::Light) : m_palette(QApplication::palette()) {
        auto owned = std::make_unique<FixedAppearanceSource>(scheme);
        m_desktop = owned.get();
        WidgetTheme::share().setSource(std::move(owned));
    }
    ~FixedAppearance() {
        QApplication::setPalette(m_palette);
        WidgetTheme::share().setSource(std::make_unique<DesktopAppearanceSource>());
    }
    FixedAppearance(const FixedAppearance &) = delete;
    FixedAppearance &operator=(const FixedAppearance &) = delete;

    void setScheme(ColorScheme scheme) { m_desktop->setScheme(scheme); }

private:
    QPalette m_palette;
    FixedAppearanceSource *m_desktop = nullptr;
};

} // namespace velmora::test
