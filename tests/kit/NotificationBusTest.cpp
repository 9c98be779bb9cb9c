// The notification bus on the real session bus: within one process, between two processes, and not beyond
// this user's bus.
#include "kit/bus/KXCFNotificationManager.h"
#include "platform/notify/DistributedNotificationCenter.h"
#include "support/ChildTest.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QProcess>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

namespace velmora {
namespace {

/// Each test posts names of its own, so that tests running beside it on the bus never meet.
QString uniqueName(const char *what) {
    return QStringLiteral("app.velmora.test.%1.%2")
        .arg(QLatin1String(what), QUuid::createUuid().toString(QUuid::Id128));
}

class Recorder : public QObject {
    Q_OBJECT
public:
    Recorder(QString tag, QStringList &log) : m_tag(std::move(tag)), m_log(log) {}

public Q_SLOTS:
    void received(const QVariantMap &userInfo) {
        m_log << m_tag + QStringLiteral(" slot ") + userInfo.value(QStringLiteral("text")).toString();
    }

private:
    QString m_tag;
    QStringList &m_log;
};

/// Waits until a name posted after everything else comes back to this process: whatever the bus delivers
/// from this connection before it has arrived by then.
void settle() {
    const QString marker = uniqueName("marker");
    QObject watcher;
    bool back = false;
    DistributedNotificationCenter::shared().addObserver(&watcher, marker,
                                                        [&](const Notification &) { back = true; });
    DistributedNotificationCenter::shared().post(marker);
    ASSERT_TRUE(QTest::qWaitFor([&] { return back; }, 10000));
    // The bus's own calls are queued behind the delivery that told us.
    QCoreApplication::processEvents();
}

TEST(NotificationBus, ObserversGetAPostInRegistrationOrderWithOneEntryEach) {
    auto &bus = KXCFNotificationManager::share();
    const QString name = uniqueName("order");
    QStringList log;
    Recorder first(QStringLiteral("first"), log), second(QStringLiteral("second"), log),
        mute(QStringLiteral("mute"), log);
    bus.addObserver(&first, name, "received");
    bus.addObserver(&second, "received", name);
    bus.addObserver(&mute, name, "noSuchMethod");
    // Registering again replaces what the entry runs: the slot is cleared, only the block runs.
    bus.addObserver(&first, name, KXCFNotificationManager::ReceiveHandler([&](const QVariantMap &info) {
        log << QStringLiteral("first block ") + info.value(QStringLiteral("text")).toString();
    }));
    ASSERT_EQ(bus.observersForName(name).size(), 3);
    EXPECT_TRUE(bus.isListening(name));

    bus.postCFNotificationWithName(name, {{QStringLiteral("text"), QStringLiteral("回复")}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.size() >= 2; }, 10000));
    settle();
    EXPECT_EQ(log, (QStringList{QStringLiteral("first block 回复"), QStringLiteral("second slot 回复")}));
    bus.removeObserver(&first);
    bus.removeObserver(&second);
    bus.removeObserver(&mute);
    EXPECT_FALSE(bus.observedNames().contains(name));
}

TEST(NotificationBus, GoneObserversAreSkippedAndALastRemovalStopsListening) {
    auto &bus = KXCFNotificationManager::share();
    const QString name = uniqueName("gone");
    QStringList log;
    auto doomed = std::make_unique<Recorder>(QStringLiteral("doomed"), log);
    Recorder kept(QStringLiteral("kept"), log);
    bus.addObserver(doomed.get(), name, "received");
    bus.addObserver(&kept, name, "received");
    doomed.reset();

    bus.postCFNotificationWithName(name, {{QStringLiteral("text"), QStringLiteral("one")}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.isEmpty(); }, 10000));
    settle();
    EXPECT_EQ(log, QStringList{QStringLiteral("kept slot one")});
    // The dead entry waits for the next removal of its name.
    EXPECT_EQ(bus.observersForName(name).size(), 2);

    bus.removeObserver(&kept, name);
    EXPECT_TRUE(bus.observersForName(name).isEmpty());
    EXPECT_FALSE(bus.observedNames().contains(name));
    EXPECT_FALSE(bus.isListening(name));
    bus.postCFNotificationWithName(name, {{QStringLiteral("text"), QStringLiteral("two")}});
    settle();
    EXPECT_EQ(log, QStringList{QStringLiteral("kept slot one")});
}

TEST(NotificationBus, DestroyingASecondManagerLeavesTheSharedRegistrations) {
    const QString name = uniqueName("second");
    QStringList log;
    Recorder observer(QStringLiteral("observer"), log);
    KXCFNotificationManager::share().addObserver(&observer, name, "received");
    {
        KXCFNotificationManager other;
        other.addObserver(&observer, name, "received");
        EXPECT_EQ(other.observersForName(name).size(), 1);
    }
    EXPECT_TRUE(KXCFNotificationManager::share().isListening(name));
    KXCFNotificationManager::share().postCFNotificationWithName(
        name, {{QStringLiteral("text"), QStringLiteral("x")}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.isEmpty(); }, 10000));
    EXPECT_EQ(log, QStringList{QStringLiteral("observer slot x")});
    KXCFNotificationManager::share().removeObserver(&observer);
}

TEST(NotificationBus, PostsStayOnThisUsersBus) {
    // A bus of its own stands for another user's session.
    QProcess daemon;
    daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                 QStringLiteral("--print-address")});
    ASSERT_TRUE(daemon.waitForStarted(10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return daemon.canReadLine(); }, 10000));
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    const QString connectionName = uniqueName("other-session");
    {
        QDBusConnection otherBus = QDBusConnection::connectToBus(address, connectionName);
        ASSERT_TRUE(otherBus.isConnected());
        DistributedNotificationCenter otherSession(otherBus);
        const QString name = uniqueName("mine");
        QObject listener;
        int there = 0;
        otherSession.addObserver(&listener, name, [&](const Notification &) { ++there; });
        QStringList here;
        Recorder mine(QStringLiteral("mine"), here);
        KXCFNotificationManager::share().addObserver(&mine, name, "received");

        KXCFNotificationManager::share().postCFNotificationWithName(name);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !here.isEmpty(); }, 10000));
        QTest::qWait(200); // kept fixed: what is shown is that nothing reaches the other session
        EXPECT_EQ(there, 0);
        KXCFNotificationManager::share().removeObserver(&mine);
    }
    QDBusConnection::disconnectFromBus(connectionName);
    daemon.kill();
    daemon.waitForFinished(10000);
}

// Run as the other process: answers the name given in VELMORA_BUS_NAME, tells what it got on its output,
// and stays until the other side posts the name followed by ".done".
TEST(NotificationBusChild, DISABLED_Answers) {
    const QString name = qEnvironmentVariable("VELMORA_BUS_NAME");
    ASSERT_FALSE(name.isEmpty());
    auto &bus = KXCFNotificationManager::share();
    QObject answerer;
    bool done = false;
    bus.addObserver(&answerer, name,
                    KXCFNotificationManager::CallbackHandler(
                        [&](const QVariantMap &info, const KXCFNotificationManager::ReplyHandler &reply) {
                            test::tellParent("got " + info.value(QStringLiteral("text")).toString().toUtf8());
                            reply({{QStringLiteral("echo"), info.value(QStringLiteral("text"))},
                                   {QStringLiteral("pid"), QCoreApplication::applicationPid()}});
                        }));
    bus.addObserver(&answerer, name + QStringLiteral(".done"),
                    KXCFNotificationManager::ReceiveHandler([&](const QVariantMap &) { done = true; }));
    test::tellParent("ready");
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 30000));
}

TEST(NotificationBus, AnotherProcessAnswersAndAnAnswerIsNotAnswered) {
    struct Case {
        bool childSandboxed;
        bool answerCarriesDetails;
    };
    // A sandboxed process gets the dictionary but sends its answer without one.
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.childSandboxed ? "sandboxed child" : "plain child");
        const QString name = uniqueName("exchange");
        QProcess child;
        test::startChildTest(child, QStringLiteral("NotificationBusChild.DISABLED_Answers"),
                             {{QStringLiteral("VELMORA_BUS_NAME"), name},
                              {QStringLiteral("APP_SANDBOX_CONTAINER_ID"),
                               c.childSandboxed ? QStringLiteral("app.velmora.Velmora") : QString()}});
        QByteArray output;
        ASSERT_TRUE(test::waitForChildLine(child, output, "ready"))
            << child.readAllStandardError().constData();

        auto &bus = KXCFNotificationManager::share();
        QObject asker;
        std::optional<QVariantMap> answer;
        bus.postCFNotificationWithName(
            name, {{QStringLiteral("text"), QStringLiteral("hello ✓")}}, &asker,
            [&](const QVariantMap &info, const KXCFNotificationManager::ReplyHandler &reply) {
                answer = info;
                reply({{QStringLiteral("again"), true}});
            });
        QObject spy;
        int answersToAnswers = 0;
        DistributedNotificationCenter::shared().addObserver(
            &spy, KXCFNotificationManager::callbackName(KXCFNotificationManager::callbackName(name)),
            [&](const Notification &) { ++answersToAnswers; });

        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 30000));
        settle();
        EXPECT_EQ(answersToAnswers, 0);
        if (c.answerCarriesDetails) {
            EXPECT_EQ(answer->value(QStringLiteral("echo")).toString(), QStringLiteral("hello ✓"));
            EXPECT_EQ(answer->value(QStringLiteral("pid")).toLongLong(), child.processId());
        } else {
            EXPECT_TRUE(answer->isEmpty());
        }

        bus.postCFNotificationWithName(name + QStringLiteral(".done"));
        ASSERT_TRUE(child.waitForFinished(30000));
        output += child.readAllStandardOutput();
        EXPECT_EQ(child.exitCode(), 0) << output.constData();
        // Whichever side of the sandbox it is on, the receiver gets the whole dictionary.
        EXPECT_TRUE(output.contains("got hello ✓")) << output.constData();
        bus.removeObserver(&asker);
    }
}

} // namespace
} // namespace velmora

#include "NotificationBusTest.moc"
