#pragma once

#include "widgets/appearance/ThemeColor.h"

#include <QPalette>

namespace velmora {

/// The desktop's named colours. Every light and dark value of the program's own drawing, and the palettes of
/// widgets forced to a scheme, come from this one table.
enum class SystemColor {
    WindowBackground,
    ControlBackground,
    TextBackground,
    Label,
    SecondaryLabel,
    TertiaryLabel,
    Separator,
    Selection,
    ControlAccent,
    SystemBlue,
    SystemGray,
    White,
    Black,
    Clear,
    Gray,
    DarkGray,
    LightGray,
    Red,
    Green,
    Orange,
    Yellow,
    Blue,
};

namespace SystemColors {
[[nodiscard]] ThemeColor color(SystemColor name);
/// A full palette for the scheme, for the standard widgets to draw with.
[[nodiscard]] QPalette palette(ColorScheme scheme);
} // namespace SystemColors

} // namespace velmora
