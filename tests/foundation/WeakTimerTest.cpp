#include "foundation/timing/WeakTimer.h"

#include "foundation/timing/Async.h"
#include "foundation/timing/KXDispatchAfter.h"
#include "foundation/timing/KXWeakTimer.h"
#include "foundation/timing/ManualClock.h"
#include "platform/notify/NotificationCenter.h"
#include "platform/notify/SleepWatcher.h"
#include "support/MessageCapture.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

class WeakTimerTest : public ::testing::Test {
protected:
    WeakTimer *make(double interval, bool repeats, WeakTimer::Handler handler,
                    QObject *timerOwner = nullptr) {
        return new WeakTimer(interval, timerOwner != nullptr ? timerOwner : &owner, repeats,
                             std::move(handler), QStringLiteral("info"), clock, &centre);
    }
    void wake() { centre.post(kWorkspaceDidWakeNotification); }

    ManualClock clock;
    NotificationCenter centre;
    QObject owner;
    QList<qint64> fired;
};

TEST_F(WeakTimerTest, RepeatsFromItsScheduleAndPassesItselfToTheHandler) {
    QVariant info;
    WeakTimer *timer = make(2.0, true, [&](WeakTimer &t) {
        fired << clock.now();
        info = t.userInfo();
    });
    clock.advance(5000);
    EXPECT_TRUE(fired.isEmpty()); // not scheduled yet
    timer->schedule();
    timer->schedule();
    clock.advance(6500);
    EXPECT_EQ(fired, (QList<qint64>{7000, 9000, 11000}));
    EXPECT_EQ(info.toString(), QStringLiteral("info"));
    EXPECT_EQ(timer->nextFire(), std::optional<qint64>(13000));
}

TEST_F(WeakTimerTest, AOneShotTimerFiresOnceAndEnds) {
    QPointer<WeakTimer> timer = make(1.0, false, [&](WeakTimer &) { fired << clock.now(); });
    timer->schedule();
    clock.advance(10000);
    EXPECT_EQ(fired, QList<qint64>{1000});
    EXPECT_FALSE(timer->isValid());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(timer.isNull());
}

TEST_F(WeakTimerTest, EndsWithItsOwnerAndNeverCallsTheHandlerForAGoneOwner) {
    auto *shortLived = new QObject;
    QPointer<WeakTimer> timer = make(
        1.0, true, [&](WeakTimer &) { fired << clock.now(); }, shortLived);
    timer->schedule();
    clock.advance(1000);
    delete shortLived;
    EXPECT_TRUE(timer.isNull());
    clock.advance(5000);
    EXPECT_EQ(fired, QList<qint64>{1000});
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(WeakTimerTest, AHandlerMayInvalidateTheTimerOrDestroyTheOwner) {
    QPointer<WeakTimer> stopping = make(1.0, true, [&](WeakTimer &t) {
        fired << clock.now();
        t.invalidate();
    });
    stopping->schedule();
    auto *doomed = new QObject;
    int doomedRuns = 0;
    QPointer<WeakTimer> destroying = make(
        1.5, true,
        [&](WeakTimer &) {
            ++doomedRuns;
            delete doomed;
        },
        doomed);
    destroying->schedule();
    clock.advance(10000);
    EXPECT_EQ(fired, QList<qint64>{1000});
    EXPECT_EQ(doomedRuns, 1);
    EXPECT_TRUE(destroying.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(stopping.isNull());
}

// After a wake the countdown starts afresh 2 s later, rather than at the old date.
TEST_F(WeakTimerTest, IsReArmedTwoSecondsAfterAWake) {
    WeakTimer *backup = make(600.0, true, [&](WeakTimer &) { fired << clock.now(); });
    backup->schedule();
    QList<qint64> oneShot;
    WeakTimer *once = make(30.0, false, [&](WeakTimer &) { oneShot << clock.now(); });
    once->schedule();
    clock.advance(100000);
    wake();
    clock.advance(1999);
    EXPECT_EQ(backup->nextFire(), std::optional<qint64>(600000));
    clock.advance(1);
    EXPECT_EQ(backup->nextFire(), std::optional<qint64>(102000 + 600000));
    clock.advance(1310000 - clock.now());
    EXPECT_EQ(fired, (QList<qint64>{702000, 1302000}));
    EXPECT_EQ(oneShot, QList<qint64>{30000});

    // A timer that is not scheduled, or already ended, is not started by a wake.
    WeakTimer *idle = make(1.0, true, [&](WeakTimer &) { fired << -1; });
    wake();
    clock.advance(10000);
    EXPECT_FALSE(idle->isScheduled());
    EXPECT_FALSE(fired.contains(-1));
}

TEST_F(WeakTimerTest, AOneShotTimerPendingAtAWakeStartsItsIntervalAfresh) {
    WeakTimer *once = make(30.0, false, [&](WeakTimer &) { fired << clock.now(); });
    once->schedule();
    clock.advance(20000);
    wake();
    clock.advance(100000);
    EXPECT_EQ(fired, QList<qint64>{22000 + 30000});
}

TEST(WeakTimerFactories, NeedAnOwnerAndRunOnTheProgramsClock) {
    EXPECT_EQ(KXWeakTimer::timerWithTimeIntervalRepeatHandler(1.0, nullptr, [](WeakTimer &) {}), nullptr);
    EXPECT_EQ(Async::timer(1.0, nullptr, {}, true, [](WeakTimer &) {}), nullptr);

    QObject owner;
    int repeats = 0;
    QVariant info;
    WeakTimer *repeating =
        KXWeakTimer::timerWithTimeIntervalRepeatHandler(0.02, &owner, 7, [&](WeakTimer &t) {
            ++repeats;
            info = t.userInfo();
        });
    WeakTimer *once = KXWeakTimer::timerWithTimeInterval(0.02, &owner, [&](WeakTimer &) { ++repeats; });
    EXPECT_TRUE(repeating->repeats());
    EXPECT_FALSE(once->repeats());
    repeating->schedule();
    ASSERT_TRUE(QTest::qWaitFor([&] { return repeats >= 3; }, 5000));
    EXPECT_EQ(info.toInt(), 7);
    EXPECT_FALSE(once->isScheduled());
}

// One engine, two families: each logs its own line when its timer ends with the owner.
TEST(WeakTimerFactories, EachFamilyLogsItsOwnEndLine) {
    const struct {
        WeakTimer *(*make)(QObject *);
        const char *line;
        const char *other;
    } cases[] = {
        {[](QObject *o) { return KXWeakTimer::timerWithTimeInterval(60, o, [](WeakTimer &) {}); },
         "timer dealloc", "timer deinit"},
        {[](QObject *o) { return Async::timer(60, o, {}, true, [](WeakTimer &) {}); }, "timer deinit",
         "timer dealloc"},
    };
    for (const auto &c : cases) {
        test::MessageCapture capture;
        auto *owner = new QObject;
        c.make(owner)->schedule();
        delete owner;
        EXPECT_TRUE(capture.contains(QLatin1String(c.line))) << c.line;
        EXPECT_FALSE(capture.contains(QLatin1String(c.other))) << c.line;
    }
}

TEST(DispatchAfter, RunsLaterUnlessCancelledOrItsContextWent) {
    QObject context;
    QStringList ran;
    KXDispatchAfter(&context, 0.01, [&] { ran << QStringLiteral("dispatched"); });
    ScheduledCall cancelled = Async::after(0.01, &context, [&] { ran << QStringLiteral("cancelled"); });
    auto *gone = new QObject;
    ScheduledCall orphan = Async::after(0.01, gone, [&] { ran << QStringLiteral("orphan"); });
    Async::main(&context, [&] { ran << QStringLiteral("main"); });
    EXPECT_TRUE(ran.isEmpty()); // nothing runs inside the call
    EXPECT_TRUE(cancelled.isPending());
    cancelled.cancel();
    delete gone;
    EXPECT_FALSE(orphan.isPending());
    Async::after(0.05, &context, [&] { ran << QStringLiteral("last"); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran.contains(QStringLiteral("last")); }, 5000));
    EXPECT_EQ(ran,
              (QStringList{QStringLiteral("main"), QStringLiteral("dispatched"), QStringLiteral("last")}));
    EXPECT_FALSE(cancelled.isPending());
}

TEST(DispatchAfter, WorkOnThePoolThenCompletionOnTheMainThread) {
    QObject context;
    QThread *workedOn = nullptr;
    QThread *completedOn = nullptr;
    Async::global([&] { workedOn = QThread::currentThread(); }, &context,
                  [&] { completedOn = QThread::currentThread(); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return completedOn != nullptr; }, 5000));
    EXPECT_NE(workedOn, QThread::currentThread());
    EXPECT_EQ(completedOn, QThread::currentThread());
}

} // namespace
} // namespace velmora
