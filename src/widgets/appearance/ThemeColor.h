#pragma once

#include "widgets/appearance/ColorScheme.h"

#include <QColor>

#include <optional>

namespace velmora {

/// A colour that follows light and dark: resolved for the widget it is drawn on, at the moment it is drawn.
/// A plain colour converts to one that is the same in both.
struct ThemeColor {
    ThemeColor() = default;
    ThemeColor(QColor lightColor) : light(lightColor) {} // NOLINT: a plain colour is a theme colour
    ThemeColor(QColor lightColor, std::optional<QColor> darkColor) : light(lightColor), dark(darkColor) {}

    /// The dark colour in the dark scheme, when there is one; the light colour otherwise.
    [[nodiscard]] QColor resolved(ColorScheme scheme) const {
        return scheme == ColorScheme::Dark && dark ? *dark : light;
    }

    /// The kit's and the account side's names for making one.
    [[nodiscard]] static ThemeColor lightDark(QColor light, std::optional<QColor> dark) {
        return {light, dark};
    }
    [[nodiscard]] static ThemeColor dynamic(QColor light, std::optional<QColor> dark = std::nullopt) {
        return {light, dark};
    }

    friend bool operator==(const ThemeColor &, const ThemeColor &) = default;

    QColor light;
    std::optional<QColor> dark;
};

} // namespace velmora
