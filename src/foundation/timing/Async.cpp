#include "foundation/timing/Async.h"

#include "foundation/timing/BurstFilter.h"
#include "foundation/timing/Clock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace velmora {

ScheduledCall Async::after(double delay, const QObject *context, std::function<void()> block) {
    return Clock::system().callAfter(Clock::toMilliseconds(delay), context, std::move(block));
}

void Async::main(const QObject *context, std::function<void()> block) {
    if (context == nullptr || !block) {
        return;
    }
    QMetaObject::invokeMethod(const_cast<QObject *>(context), std::move(block), Qt::QueuedConnection);
}

void Async::global(std::function<void()> block, Qos qos) {
    if (block) {
        QThreadPool::globalInstance()->start(std::move(block), static_cast<int>(qos));
    }
}

void Async::global(std::function<void()> work, const QObject *context, std::function<void()> completion,
                   Qos qos) {
    if (context == nullptr) {
        return;
    }
    // The guard is made here, on the context's thread, and read there again: never across threads.
    auto finish = [guard = QPointer<QObject>(const_cast<QObject *>(context)),
                   completion = std::move(completion)] {
        if (guard && completion) {
            completion();
        }
    };
    Q_ASSERT(context->thread() == QCoreApplication::instance()->thread());
    QThreadPool::globalInstance()->start(
        [work = std::move(work), finish = std::move(finish)]() mutable {
            if (work) {
                work();
            }
            QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(finish), Qt::QueuedConnection);
        },
        static_cast<int>(qos));
}

std::function<void()> Async::debounceAction(double interval, const QObject *context,
                                            std::function<void()> action) {
    return BurstFilter::debounce(Clock::toMilliseconds(interval), context, std::move(action));
}

std::function<void()> Async::onceAction(double interval, const QObject *context,
                                        std::function<void()> action) {
    return BurstFilter::once(Clock::toMilliseconds(interval), context, std::move(action));
}

WeakTimer *Async::timer(double interval, QObject *target, const QVariant &userInfo, bool repeats,
                        WeakTimer::Handler handler) {
    WeakTimer *timer = WeakTimer::create(interval, target, repeats, std::move(handler), userInfo);
    if (timer != nullptr) {
        timer->setEndLine(WeakTimer::kAsyncEndLine);
    }
    return timer;
}

} // namespace velmora
