#include "widgets/hud/KXHudStyle.h"

#include "widgets/appearance/SystemColors.h"
#include "widgets/appearance/WidgetTheme.h"

namespace velmora {

KXHudStyle HudStyle::resolved(KXHudStyle style, const QWidget *target) {
    if (style != KXHudStyleAuto) {
        return style;
    }
    // The opposite of what lies beneath, so the HUD stands out.
    return WidgetTheme::share().isDark(target) ? KXHudStyleLight : KXHudStyleDark;
}

QColor HudStyle::foreground(KXHudStyle style) {
    return style == KXHudStyleDark ? QColor(Qt::white) : QColor(Qt::black);
}

QColor HudStyle::background(KXHudStyle style) {
    const ThemeColor window = SystemColors::color(SystemColor::WindowBackground);
    return window.resolved(style == KXHudStyleDark ? ColorScheme::Dark : ColorScheme::Light);
}

} // namespace velmora
