#include "foundation/timing/SystemClock.h"

#include <QThread>
#include <QTimer>

#include <cmath>

namespace velmora {
namespace {

// Owned by the timer's functor: when Qt drops the functor without running it (the context went), the call
// is marked as one that can no longer run.
struct Payload {
    std::shared_ptr<ScheduledCall::State> state;
    std::function<void()> call;
    // Marks the call as one that can no longer run as soon as the context goes, not only when its timer ends.
    QMetaObject::Connection contextGone;
    Payload(std::shared_ptr<ScheduledCall::State> s, std::function<void()> c)
        : state(std::move(s)), call(std::move(c)) {}
    Payload(const Payload &) = delete;
    Payload &operator=(const Payload &) = delete;
    ~Payload() {
        QObject::disconnect(contextGone);
        state->expire();
    }
};

void start(qint64 delayMs, QObject *context, std::shared_ptr<Payload> payload) {
    const int ms = static_cast<int>(std::min<qint64>(delayMs, std::numeric_limits<int>::max()));
    QTimer::singleShot(ms, Qt::PreciseTimer, context, [payload = std::move(payload)] {
        if (payload->state->begin()) {
            // A copy: the call may be the last thing that keeps its own captures alive.
            const std::function<void()> call = payload->call;
            call();
        }
    });
}

} // namespace

qint64 Clock::toMilliseconds(double seconds) {
    if (!(seconds > 0)) {
        return 0;
    }
    const double ms = std::floor(seconds * 1000.0 + 0.5);
    return ms >= 9.0e15 ? qint64(9e15) : static_cast<qint64>(ms);
}

Clock &Clock::system() {
    static SystemClock clock;
    return clock;
}

SystemClock::SystemClock() {
    m_started.start();
}

qint64 SystemClock::now() const {
    return m_started.elapsed();
}

ScheduledCall SystemClock::callAfter(qint64 delayMs, const QObject *context, std::function<void()> call) {
    if (context == nullptr || !call) {
        return {};
    }
    auto state = std::make_shared<ScheduledCall::State>();
    auto payload = std::make_shared<Payload>(state, std::move(call));
    auto *target = const_cast<QObject *>(context);
    payload->contextGone =
        QObject::connect(target, &QObject::destroyed, target, [state] { state->expire(); });
    delayMs = std::max<qint64>(delayMs, 0);
    if (QThread::currentThread() == target->thread()) {
        start(delayMs, target, std::move(payload));
    } else {
        // Timers belong to the context's thread; start it there. The delay counts from now.
        const qint64 due = now() + delayMs;
        QMetaObject::invokeMethod(
            target,
            [this, target, due, payload = std::move(payload)]() mutable {
                start(due - now(), target, std::move(payload));
            },
            Qt::QueuedConnection);
    }
    return ScheduledCall(std::move(state));
}

} // namespace velmora
