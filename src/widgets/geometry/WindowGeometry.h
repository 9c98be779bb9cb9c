#pragma once

#include "widgets/geometry/ViewGeometry.h"

#include <memory>

namespace velmora {

/// Frame accessors of a window, in global coordinates with the origin at the top left, like every other
/// frame here: `top` is the upper edge (y), `bottom` the lower one (y + height). Growing a window keeps its
/// origin, so it grows to the right and downwards. The frame is the window's own area; the window manager's
/// decoration lies outside it. Every setter writes at once, exactly as computed.
class WindowGeometry : public ViewGeometry {
public:
    explicit WindowGeometry(QWidget *window) : ViewGeometry(window) {}

    /// (0, 0, width, height).
    [[nodiscard]] QRectF bounds() const { return {QPointF(0, 0), size()}; }
    /// Takes the rectangle's size; its origin is ignored.
    void setBounds(const QRectF &bounds) { setSize(bounds.size()); }

    /// A new plain window with nothing of its own showing: no title bar or buttons, a clear background that
    /// lets its content draw every pixel, movable by dragging its background. It has no size until the
    /// caller gives it one.
    [[nodiscard]] static std::unique_ptr<QWidget> windowWithClearBackground();

    /// Lets the window be dragged by any point of its background: a press that no child takes moves it.
    static void setMovableByWindowBackground(QWidget *window);
};

} // namespace velmora
