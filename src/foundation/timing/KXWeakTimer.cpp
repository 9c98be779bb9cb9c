#include "foundation/timing/KXWeakTimer.h"

#include "foundation/timing/BurstFilter.h"

namespace velmora {
WeakTimer *KXWeakTimer::timerWithTimeIntervalRepeatHandler(double interval, QObject *target,
                                                           WeakTimer::Handler handler) {
    return WeakTimer::create(interval, target, true, std::move(handler));
}

WeakTimer *KXWeakTimer::timerWithTimeIntervalRepeatHandler(double interval, QObject *target,
                                                           const QVariant &userInfo,
                                                           WeakTimer::Handler handler) {
    return WeakTimer::create(interval, target, true, std::move(handler), userInfo);
}

WeakTimer *KXWeakTimer::timerWithTimeInterval(double interval, QObject *target, WeakTimer::Handler handler) {
    return WeakTimer::create(interval, target, false, std::move(handler));
}

WeakTimer *KXWeakTimer::timerWithTimeInterval(double interval, QObject *target, const QVariant &userInfo,
                                              WeakTimer::Handler handler) {
    return WeakTimer::create(interval, target, false, std::move(handler), userInfo);
}

std::function<void()> KXWeakTimer::debounceActionWithTimeInterval(double interval, const QObject *context,
                                                                  std::function<void()> action) {
    return BurstFilter::debounce(Clock::toMilliseconds(interval), context, std::move(action));
}

std::function<void()> KXWeakTimer::onceActionWithTimeInterval(double interval, const QObject *context,
                                                              std::function<void()> action) {
    return BurstFilter::once(Clock::toMilliseconds(interval), context, std::move(action));
}

} // namespace velmora
