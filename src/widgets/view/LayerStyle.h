#pragma once

#include "widgets/appearance/ThemeColor.h"

#include <QFlags>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

#include <optional>

namespace velmora {

/// Corners that a corner radius rounds. Min y is the top, as everywhere here.
enum class Corner {
    MinXMinY = 1, // top left
    MaxXMinY = 2, // top right
    MinXMaxY = 4, // bottom left
    MaxXMaxY = 8, // bottom right
};
Q_DECLARE_FLAGS(Corners, Corner)
Q_DECLARE_OPERATORS_FOR_FLAGS(Corners)
inline constexpr Corners kAllCorners = Corners(0xF);

/// What a widget shows behind its own content: a background, a border drawn inside its bounds, rounded
/// corners. Colours resolve for the widget at each paint.
struct LayerStyle {
    /// Off: nothing is drawn, though the other values are kept.
    bool wantsLayer = false;
    std::optional<ThemeColor> background;
    std::optional<ThemeColor> borderColor;
    double borderWidth = 0;
    double cornerRadius = 0;
    Corners maskedCorners = kAllCorners;
    /// Corners that ease into the edges instead of circular arcs.
    bool continuousCorners = false;
    bool masksToBounds = false;
    /// A picture over the background, filling the bounds and keeping its shape (the middle of it, when its
    /// shape is not the widget's).
    std::optional<QImage> contents;

    friend bool operator==(const LayerStyle &, const LayerStyle &) = default;
};

/// The outline of a rectangle with the given corners rounded; the radius is limited to half the shorter side.
[[nodiscard]] QPainterPath cornerPath(const QRectF &rect, double radius, Corners corners, bool continuous);

} // namespace velmora
