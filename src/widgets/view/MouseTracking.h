#pragma once

#include "widgets/view/TrackingArea.h"

#include <QPointF>

#include <functional>

class QWidget;

namespace velmora {

/// What the pointer did over a tracked view; the values are the stored ones.
enum class KXMouseTrackingPhase {
    entered = 0,
    moved = 1,
    exited = 2,
    /// The view went from the screen while the pointer was over it.
    cancelled = 3,
};

/// Runs with the view, the phase and where the pointer is (the view's coordinates).
using MouseTrackingHandler = std::function<void(QWidget *view, KXMouseTrackingPhase phase, QPointF position)>;

/// Hands a view's pointer events to a handler, without a subclass. A view has one tracker at most: tracking
/// again replaces it. The tracker ends with the view, or with `stopTrackingMouse`, after which nothing
/// reaches the handler.
namespace MouseTracking {
/// Entered and exited only, over the whole view whatever its size, whether the window is active or not.
inline constexpr TrackingOptions kDefaultOptions =
    TrackingOption::MouseEnteredAndExited | TrackingOption::ActiveAlways | TrackingOption::InVisibleRect;
} // namespace MouseTracking

void trackMouse(QWidget *view, MouseTrackingHandler handler,
                TrackingOptions options = MouseTracking::kDefaultOptions);
void stopTrackingMouse(QWidget *view);
/// Whether the view has a tracker now.
[[nodiscard]] bool isTrackingMouse(const QWidget *view);

} // namespace velmora
