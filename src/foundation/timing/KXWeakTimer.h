#pragma once

#include "foundation/timing/WeakTimer.h"

#include <functional>

namespace velmora {

/// Timer factories and burst filters of the kit, all on the one timer engine (WeakTimer, BurstFilter).
/// Intervals are in seconds. A factory answers null when there is no owner.
class KXWeakTimer {
public:
    KXWeakTimer() = delete;

    /// A repeating timer, not yet scheduled.
    [[nodiscard]] static WeakTimer *timerWithTimeIntervalRepeatHandler(double interval, QObject *target,
                                                                       WeakTimer::Handler handler);
    [[nodiscard]] static WeakTimer *timerWithTimeIntervalRepeatHandler(double interval, QObject *target,
                                                                       const QVariant &userInfo,
                                                                       WeakTimer::Handler handler);
    /// A one-shot timer, not yet scheduled.
    [[nodiscard]] static WeakTimer *timerWithTimeInterval(double interval, QObject *target,
                                                          WeakTimer::Handler handler);
    [[nodiscard]] static WeakTimer *timerWithTimeInterval(double interval, QObject *target,
                                                          const QVariant &userInfo,
                                                          WeakTimer::Handler handler);

    /// Runs the action once, `interval` seconds after the last call of a burst (see BurstFilter::debounce).
    [[nodiscard]] static std::function<void()>
    debounceActionWithTimeInterval(double interval, const QObject *context, std::function<void()> action);
    /// Runs the action at the first call of a burst (see BurstFilter::once).
    [[nodiscard]] static std::function<void()>
    onceActionWithTimeInterval(double interval, const QObject *context, std::function<void()> action);
};

} // namespace velmora
