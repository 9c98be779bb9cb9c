#include "platform/notify/SleepWatcher.h"

#include "platform/notify/NotificationCenter.h"
#include "support/PrivateBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

QDBusMessage prepareForSleep(bool starting) {
    QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                     QStringLiteral("org.freedesktop.login1.Manager"),
                                                     QStringLiteral("PrepareForSleep"));
    signal << starting;
    return signal;
}

// A stand-in for logind on a bus of the test's own: a connection that owns logind's name and sends its
// signal.
class SleepWatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus.isRunning());
        ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));
        ASSERT_TRUE(watcher.isWatching());
        for (const QString &name : {kWorkspaceWillSleepNotification, kWorkspaceDidWakeNotification}) {
            centre.addObserver(&observer, name, [this](const Notification &n) { seen << n.name; });
        }
        // The watcher learns who owns the name in its own time; until then a signal may pass unseen.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                if (seen.isEmpty()) {
                    logind.send(prepareForSleep(true));
                }
                return !seen.isEmpty();
            },
            5000));
        seen.clear();
    }

    test::PrivateBus bus;
    QDBusConnection logind = bus.connect(QStringLiteral("logind"));
    QDBusConnection watching = bus.connect(QStringLiteral("watching"));
    NotificationCenter centre;
    SleepWatcher watcher{watching, centre};
    QObject observer;
    QStringList seen;
};

TEST_F(SleepWatcherTest, PostsSleepAndWakeOnTheCentre) {
    logind.send(prepareForSleep(false));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.contains(kWorkspaceDidWakeNotification); }, 5000));
    EXPECT_EQ(seen.last(), kWorkspaceDidWakeNotification);
}

TEST_F(SleepWatcherTest, SignalsFromOthersThanLogindAreIgnored) {
    // A wake sent by a connection that does not own logind's name, then logind's own signal as a marker. The
    // round trip between them makes the impostor's signal reach the watcher first.
    watching.send(prepareForSleep(false));
    (void)watching.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.login1"));
    logind.send(prepareForSleep(true));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.contains(kWorkspaceWillSleepNotification); }, 5000));
    EXPECT_FALSE(seen.contains(kWorkspaceDidWakeNotification));
}

TEST(SleepWatcher, WithoutABusDoesNothing) {
    NotificationCenter centre;
    SleepWatcher watcher(QDBusConnection(QStringLiteral("no such bus")), centre);
    EXPECT_FALSE(watcher.isWatching());
}

} // namespace
} // namespace velmora
