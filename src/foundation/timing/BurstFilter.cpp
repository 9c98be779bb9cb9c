#include "foundation/timing/BurstFilter.h"

#include <QPointer>

#include <mutex>

namespace velmora::BurstFilter {
namespace {

// Each call takes the next ticket. The counter only grows, so a step scheduled by a call can tell whether any
// call came after it, whatever ran in between.
struct DebounceState {
    std::atomic<quint64> latest{0};
};

struct OnceState {
    std::mutex mutex;
    quint64 latest = 0;
    bool ready = true;
};

} // namespace

std::function<void()> debounce(qint64 intervalMs, const QObject *context, std::function<void()> action,
                               Clock &clock) {
    auto state = std::make_shared<DebounceState>();
    auto shared = std::make_shared<const std::function<void()>>(std::move(action));
    QPointer<QObject> guard(const_cast<QObject *>(context));
    return [state, shared, guard, intervalMs, &clock] {
        const quint64 ticket = ++state->latest;
        const QObject *target = guard.data();
        if (target == nullptr) {
            return;
        }
        clock.callAfter(intervalMs, target, [state, shared, ticket] {
            if (state->latest.load() == ticket && *shared) {
                (*shared)();
            }
        });
    };
}

std::function<void()> once(qint64 intervalMs, const QObject *context, std::function<void()> action,
                           Clock &clock) {
    auto state = std::make_shared<OnceState>();
    auto shared = std::make_shared<const std::function<void()>>(std::move(action));
    QPointer<QObject> guard(const_cast<QObject *>(context));
    return [state, shared, guard, intervalMs, &clock] {
        bool run = false;
        quint64 ticket = 0;
        {
            const std::lock_guard lock(state->mutex);
            run = state->ready;
            state->ready = false;
            ticket = ++state->latest;
        }
        if (run && *shared) {
            (*shared)();
        }
        const QObject *target = guard.data();
        if (target == nullptr) {
            return;
        }
        clock.callAfter(intervalMs, target, [state, ticket] {
            const std::lock_guard lock(state->mutex);
            if (state->latest == ticket) {
                state->ready = true;
            }
        });
    };
}

} // namespace velmora::BurstFilter
