#pragma once

#include "foundation/timing/ScheduledCall.h"
#include "foundation/timing/WeakTimer.h"

#include <QObject>

#include <functional>

namespace velmora {

/// Handing work to the main thread, to the worker pool, and the timer helpers, on the one timer engine.
/// Delays are in seconds. Every call that runs later has a context object and does not run once it is gone.
class Async {
public:
    Async() = delete;

    /// How urgent pool work is; more urgent work leaves the queue first.
    enum class Qos { Background, Utility, Default, UserInitiated, UserInteractive };

    /// Runs `block` on `context`'s thread after `delay`; the result can cancel it until then.
    static ScheduledCall after(double delay, const QObject *context, std::function<void()> block);
    /// Runs `block` on `context`'s thread as soon as its event loop gets to it (never inside this call).
    static void main(const QObject *context, std::function<void()> block);
    /// Runs `block` on the worker pool.
    static void global(std::function<void()> block, Qos qos = Qos::Default);
    /// Runs `work` on the worker pool, then `completion` on the main thread, unless `context` (an object of
    /// the main thread) has gone by then.
    static void global(std::function<void()> work, const QObject *context, std::function<void()> completion,
                       Qos qos = Qos::Default);

    /// The trailing-edge filter (see BurstFilter::debounce).
    [[nodiscard]] static std::function<void()> debounceAction(double interval, const QObject *context,
                                                              std::function<void()> action);
    /// The leading-edge filter (see BurstFilter::once); its closure may be called from any thread.
    [[nodiscard]] static std::function<void()> onceAction(double interval, const QObject *context,
                                                          std::function<void()> action);

    /// A weak timer, not yet scheduled; null without an owner.
    [[nodiscard]] static WeakTimer *timer(double interval, QObject *target, const QVariant &userInfo,
                                          bool repeats, WeakTimer::Handler handler);
};

} // namespace velmora
