#pragma once

#include "foundation/timing/Clock.h"

#include <functional>

namespace velmora {

/// The two filters for bursts of calls. Each returns a callable that may be shared and called from any
/// thread; the delayed steps run on `context`'s thread and stop when it is destroyed. An empty action only
/// moves the filter's state.
namespace BurstFilter {

/// Trailing edge: the action runs once, on `context`'s thread, `intervalMs` after the last call of a burst. A
/// call made while the action runs starts a new burst of its own; it is never lost.
[[nodiscard]] std::function<void()> debounce(qint64 intervalMs, const QObject *context,
                                             std::function<void()> action, Clock &clock = Clock::system());

/// Leading edge: the first call of a burst runs the action at once, inside the call and on its thread; later
/// calls are dropped until `intervalMs` have passed without a call.
[[nodiscard]] std::function<void()> once(qint64 intervalMs, const QObject *context,
                                         std::function<void()> action, Clock &clock = Clock::system());

} // namespace BurstFilter

} // namespace velmora
