#include "platform/notify/SleepWatcher.h"

#include "platform/notify/NotificationCenter.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// A stand-in for logind: a second connection to the session bus that owns logind's name and sends its signal.
class FakeLogind {
public:
    FakeLogind()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-logind"))) {
        m_owned = m_bus.registerService(QStringLiteral("org.freedesktop.login1"));
    }
    ~FakeLogind() {
        m_bus.unregisterService(QStringLiteral("org.freedesktop.login1"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind"));
    }
    [[nodiscard]] bool owned() const { return m_owned; }
    void prepareForSleep(bool starting) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                                         QStringLiteral("PrepareForSleep"));
        signal << starting;
        m_bus.send(signal);
    }

private:
    QDBusConnection m_bus;
    bool m_owned = false;
};

TEST(SleepWatcher, PostsSleepAndWakeOnTheCentre) {
    FakeLogind logind;
    ASSERT_TRUE(logind.owned());
    NotificationCenter centre;
    SleepWatcher watcher(QDBusConnection::sessionBus(), centre);
    ASSERT_TRUE(watcher.isWatching());
    QObject observer;
    QStringList seen;
    for (const QString &name : {kWorkspaceWillSleepNotification, kWorkspaceDidWakeNotification}) {
        centre.addObserver(&observer, name, [&seen](const Notification &n) { seen << n.name; });
    }

    // The bus tells the watcher who owns the name in its own time; until then a signal may pass unseen.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (seen.isEmpty()) {
                logind.prepareForSleep(true);
            }
            return !seen.isEmpty();
        },
        5000));
    logind.prepareForSleep(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.contains(kWorkspaceDidWakeNotification); }, 5000));
    EXPECT_EQ(seen.first(), kWorkspaceWillSleepNotification);
    EXPECT_EQ(seen.last(), kWorkspaceDidWakeNotification);
}

TEST(SleepWatcher, SignalsFromOthersThanLogindAreIgnored) {
    FakeLogind logind;
    NotificationCenter centre;
    SleepWatcher watcher(QDBusConnection::sessionBus(), centre);
    QObject observer;
    QStringList seen;
    for (const QString &name : {kWorkspaceWillSleepNotification, kWorkspaceDidWakeNotification}) {
        centre.addObserver(&observer, name, [&seen](const Notification &n) { seen << n.name; });
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (seen.isEmpty()) {
                logind.prepareForSleep(true);
            }
            return !seen.isEmpty();
        },
        5000));
    seen.clear();

    // A wake sent by a connection that does not own logind's name, then logind's own signal as a marker. The
    // round trip between them makes the impostor's signal reach us first.
    QDBusMessage impostor = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                       QStringLiteral("org.freedesktop.login1.Manager"),
                                                       QStringLiteral("PrepareForSleep"));
    impostor << false;
    QDBusConnection::sessionBus().send(impostor);
    (void)QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QStringLiteral("org.freedesktop.login1"));
    logind.prepareForSleep(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }, 5000));
    // Late copies of the first phase's signals may arrive too; a wake never does.
    EXPECT_FALSE(seen.contains(kWorkspaceDidWakeNotification));
}

TEST(SleepWatcher, WithoutABusDoesNothing) {
    NotificationCenter centre;
    SleepWatcher watcher(QDBusConnection(QStringLiteral("no such bus")), centre);
    EXPECT_FALSE(watcher.isWatching());
}

} // namespace
} // namespace velmora
