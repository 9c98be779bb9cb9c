#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace velmora {

/// Where the quick-reply window opens when it follows the pointer: its top-left corner 20 px below the click,
/// moved left so that its right edge stays on the screen, and put above the click (its bottom edge 20 px up)
/// when the screen ends below it. No clamping at the left or top.
[[nodiscard]] QPoint originNear(QPoint click, QSize window, QRect screen);

} // namespace velmora
