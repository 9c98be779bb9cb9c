#include "foundation/timing/BurstFilter.h"

#include "foundation/timing/ManualClock.h"

#include <QList>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Maker = std::function<void()> (*)(qint64, const QObject *, std::function<void()>, Clock &);

// Calls the filtered action at the given moments and answers when the action ran.
QList<qint64> runsFor(Maker make, qint64 interval, const QList<qint64> &calls, qint64 until) {
    ManualClock clock;
    QObject context;
    QList<qint64> runs;
    const auto filtered = make(
        interval, &context, [&] { runs << clock.now(); }, clock);
    for (const qint64 at : calls) {
        clock.advance(at - clock.now());
        filtered();
    }
    clock.advance(until - clock.now());
    return runs;
}

TEST(BurstFilter, DebounceRunsOnceAnIntervalAfterTheLastCallOfABurst) {
    struct Case {
        qint64 interval;
        QList<qint64> calls, runs;
    };
    const Case cases[] = {
        {500, {0, 200, 400}, {900}},
        {1000, {0, 200, 400}, {1400}},
        {1000, {0, 200, 400, 3000}, {1400, 4000}},
        {1000, {0, 1000, 2000}, {1000, 2000, 3000}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(runsFor(&BurstFilter::debounce, c.interval, c.calls, 10000), c.runs) << c.interval;
    }
}

TEST(BurstFilter, OnceRunsAtTheFirstCallOfABurst) {
    struct Case {
        qint64 interval;
        QList<qint64> calls, runs;
    };
    const Case cases[] = {
        {500, {0, 200, 400}, {0}},
        {500, {0, 200, 400, 1000}, {0, 1000}},
        {1000, {0, 500, 1200, 2000}, {0}},
        {1000, {0, 500, 1200, 2000, 3100}, {0, 3100}},
        // A call at 2900 is dropped and moves the next possible run to 3900.
        {1000, {0, 500, 1200, 2000, 2900, 3899}, {0}},
        {1000, {0, 500, 1200, 2000, 2900, 3900}, {0, 3900}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(runsFor(&BurstFilter::once, c.interval, c.calls, 10000), c.runs) << c.interval;
    }
}

TEST(BurstFilter, OnceRunsInsideTheCall) {
    ManualClock clock;
    QObject context;
    bool ran = false;
    BurstFilter::once(
        1000, &context, [&] { ran = true; }, clock)();
    EXPECT_TRUE(ran);
}

// A call made while the action runs must not be lost: it starts a burst of its own.
TEST(BurstFilter, ADebouncedCallMadeWhileTheActionRunsRuns) {
    ManualClock clock;
    QObject context;
    QList<qint64> runs;
    std::function<void()> filtered;
    filtered = BurstFilter::debounce(
        500, &context,
        [&] {
            runs << clock.now();
            if (runs.size() == 1) {
                filtered();
            }
        },
        clock);
    filtered();
    clock.advance(5000);
    EXPECT_EQ(runs, (QList<qint64>{500, 1000}));
}

TEST(BurstFilter, WithoutAnActionOrAContextNothingBreaks) {
    ManualClock clock;
    QObject context;
    const auto debounced = BurstFilter::debounce(100, &context, {}, clock);
    const auto onced = BurstFilter::once(100, &context, {}, clock);
    debounced();
    onced();
    clock.advance(1000);

    int runs = 0;
    auto *gone = new QObject;
    const auto orphan = BurstFilter::debounce(
        100, gone, [&] { ++runs; }, clock);
    orphan();
    delete gone;
    orphan();
    clock.advance(1000);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(clock.pendingCount(), 0);
}

// The once filter may be called from any thread; its resets come back to the context's thread.
TEST(BurstFilter, OnceFromManyThreadsRunsOncePerBurst) {
    QObject context;
    std::atomic<int> runs{0};
    const auto filtered = BurstFilter::once(60000, &context, [&] { ++runs; });
    QList<QThread *> threads;
    for (int i = 0; i < 8; ++i) {
        threads << QThread::create([&] {
            for (int j = 0; j < 200; ++j) {
                filtered();
            }
        });
        threads.last()->start();
    }
    for (QThread *thread : threads) {
        thread->wait();
        delete thread;
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(runs.load(), 1);
}

TEST(BurstFilter, RealTimeDebounceRunsOnTheContextsThread) {
    QObject context;
    QThread *ranOn = nullptr;
    const auto filtered = BurstFilter::debounce(30, &context, [&] { ranOn = QThread::currentThread(); });
    QThread *worker = QThread::create([&] { filtered(); });
    worker->start();
    worker->wait();
    delete worker;
    ASSERT_TRUE(QTest::qWaitFor([&] { return ranOn != nullptr; }, 5000));
    EXPECT_EQ(ranOn, QThread::currentThread());
}

} // namespace
} // namespace velmora
