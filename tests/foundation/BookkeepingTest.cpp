#include "Observed.h"
#include "foundation/bookkeeping/IsValidString.h"
#include "foundation/bookkeeping/ObjectMonitors.h"
#include "foundation/bookkeeping/ObjectNotifications.h"
#include "foundation/bookkeeping/PropertyObservation.h"
#include "foundation/bookkeeping/ThemeHandlers.h"
#include "platform/appearance/Appearance.h"
#include "platform/notify/DistributedNotificationCenter.h"
#include "support/MessageCapture.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

const QString kReplies = QStringLiteral("NSNotificationNameReplyChanged");
const QString kGroups = QStringLiteral("NSNotificationNameReplyGroupsChanged");

TEST(Bookkeeping, IsValidString) {
    EXPECT_TRUE(isValidString(QStringLiteral("a")));
    EXPECT_FALSE(isValidString(QString()));
    EXPECT_FALSE(isValidString(QStringLiteral("")));
    EXPECT_TRUE(isValidString(QVariant(QStringLiteral("组"))));
    EXPECT_FALSE(isValidString(QVariant(QString())));
    EXPECT_FALSE(isValidString(QVariant(7)));
    EXPECT_FALSE(isValidString(QVariant()));
}

TEST(Bookkeeping, OneHandlerPerNameTheLastWins) {
    QObject self;
    QStringList seen;
    addNotificationName(&self, kReplies, [&](const Notification &) { seen << QStringLiteral("first"); });
    addNotificationName(&self, kReplies, [&](const Notification &) { seen << QStringLiteral("second"); });
    EXPECT_FALSE(
        addNotificationName(&self, QString(), [&](const Notification &) { seen << QStringLiteral("x"); }));
    EXPECT_FALSE(addNotificationName(&self, kGroups, {}));
    postNotificationWithName(kReplies);
    postNotificationWithName(kGroups);
    postNotificationWithName(QStringLiteral("never registered"));
    // Whoever sends it, the handler runs.
    QObject stranger;
    postNotification(&stranger, kReplies);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("second"), QStringLiteral("second")}));
}

TEST(Bookkeeping, RemovingANameKeepsTheOthers) {
    QObject self;
    QStringList seen;
    addNotificationName(&self, kReplies, [&](const Notification &n) { seen << n.name; });
    addNotificationName(&self, kGroups, [&](const Notification &n) { seen << n.name; });
    removeNotificationName(&self, kReplies);
    postNotificationWithName(kReplies);
    postNotificationWithName(kGroups);
    EXPECT_EQ(seen, QStringList{kGroups});
    EXPECT_FALSE(NotificationCenter::defaultCenter().isObserving(&self, kReplies));
}

// Both families and direct registrations share one observer identity: one remove-all ends them all, on the
// default centre only.
TEST(Bookkeeping, RemoveAllEndsEveryDefaultCentreRegistrationAndNoOther) {
    QObject self;
    QStringList seen;
    addNotificationName(&self, kReplies, [&](const Notification &n) { seen << n.name; });
    addNotification(&self, kGroups, {}, [&](const Notification &n) { seen << n.name; });
    NotificationCenter::defaultCenter().addObserver(&self, QStringLiteral("direct"),
                                                    [&](const Notification &n) { seen << n.name; });
    addWorkspaceNotificationName(&self, QStringLiteral("workspace"),
                                 [&](const Notification &n) { seen << n.name; });
    addDistributedNotificationName(&self, QStringLiteral("app.velmora.bookkeeping"),
                                   [&](const Notification &n) { seen << n.name; });

    removeAllNotifications(&self);
    removeAllNotifications(&self);
    for (const QString &name : {kReplies, kGroups, QStringLiteral("direct")}) {
        postNotificationWithName(name);
    }
    postWorkspaceNotificationWithName(QStringLiteral("workspace"));
    postDistributedNotificationWithName(QStringLiteral("app.velmora.bookkeeping"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 2; }, 5000));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("workspace"), QStringLiteral("app.velmora.bookkeeping")}));
}

TEST(Bookkeeping, APostWithoutASenderIsSentByItsPoster) {
    QObject poster, other, forPoster, forOther, forAnyone;
    QStringList seen;
    addNotification(&forPoster, kReplies, Notification::senderOf(&poster),
                    [&](const Notification &) { seen << QStringLiteral("for poster"); });
    addNotification(&forOther, kReplies, Notification::senderOf(&other),
                    [&](const Notification &) { seen << QStringLiteral("for other"); });
    addNotification(&forAnyone, kReplies, {}, [&](const Notification &n) {
        seen << (n.sender() == &poster ? QStringLiteral("anyone, from poster") : QStringLiteral("anyone"));
    });
    postNotification(&poster, kReplies);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("for poster"), QStringLiteral("anyone, from poster")}));
}

TEST(Bookkeeping, DistributedSendersAreTexts) {
    QObject self, picky;
    QStringList seen;
    addDistributedNotification(&self, QStringLiteral("app.velmora.sender"), QStringLiteral("helper"),
                               [&](const Notification &n) { seen << n.object.toString(); });
    postDistributedNotification(QStringLiteral("app.velmora.sender"), QStringLiteral("someone"));
    postDistributedNotification(QStringLiteral("app.velmora.sender"), QStringLiteral("helper"));
    // Posted first, the other one would have come first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }, 5000));
    EXPECT_EQ(seen, QStringList{QStringLiteral("helper")});
}

TEST(Bookkeeping, RegistrationsEndWithTheirObject) {
    int calls = 0;
    auto *self = new QObject;
    addNotificationName(self, kReplies, [&](const Notification &) { ++calls; });
    addWorkspaceNotification(self, kGroups, {}, [&](const Notification &) { ++calls; });
    delete self;
    postNotificationWithName(kReplies);
    postWorkspaceNotificationWithName(kGroups);
    EXPECT_EQ(calls, 0);
}

TEST(Bookkeeping, MonitorsAreListedAndEndedTogether) {
    EventMonitor &monitors = EventMonitor::shared();
    QObject self;
    const QList<MonitorToken> both =
        addEventMonitor(&self, EventMaskBits::Keys, [](const InputEvent &) { return true; });
    ASSERT_EQ(both.size(), 2);
    EXPECT_EQ(monitorsOf(&self), both);

    QObject maker;
    const MonitorToken foreign =
        monitors.addLocalMonitor(EventMaskBits::MouseDown, &maker, [](const InputEvent &) { return true; });
    addMonitor(&self, foreign);
    addMonitor(&self, MonitorToken());
    addMonitors(&self, {});
    EXPECT_EQ(monitorsOf(&self), (QList<MonitorToken>{both.at(0), both.at(1), foreign}));

    removeMonitor(&self, both.at(1));
    EXPECT_FALSE(monitors.isActive(both.at(1)));
    removeAllMonitors(&self);
    EXPECT_FALSE(monitors.isActive(both.at(0)));
    EXPECT_FALSE(monitors.isActive(foreign));
    EXPECT_TRUE(monitorsOf(&self).isEmpty());
    removeAllMonitors(&self);
}

TEST(Bookkeeping, ListedMonitorsEndWithTheirLister) {
    EventMonitor &monitors = EventMonitor::shared();
    QObject maker;
    auto *lister = new QObject;
    const MonitorToken own =
        addLocalEventMonitor(lister, EventMaskBits::Keys, [](const InputEvent &) { return true; });
    const MonitorToken foreign =
        monitors.addLocalMonitor(EventMaskBits::Keys, &maker, [](const InputEvent &) { return true; });
    addMonitor(lister, foreign);
    delete lister;
    EXPECT_FALSE(monitors.isActive(own));
    EXPECT_FALSE(monitors.isActive(foreign));
}

// Only a leading underscore goes; a name without one keeps its first letter.
TEST(Bookkeeping, PropertyNames) {
    EXPECT_EQ(propertyNameOf(QStringLiteral("_title")), QStringLiteral("title"));
    EXPECT_EQ(propertyNameOf(QStringLiteral("count")), QStringLiteral("count"));
    EXPECT_EQ(propertyNameOf(QStringLiteral("__x")), QStringLiteral("_x"));
    EXPECT_EQ(getAllProperty(&test::Observed::staticMetaObject),
              (QStringList{QStringLiteral("title"), QStringLiteral("count"), QStringLiteral("fixed")}));
    EXPECT_EQ(getAllProperty(&test::MoreObserved::staticMetaObject),
              (QStringList{QStringLiteral("flag"), QStringLiteral("title"), QStringLiteral("count"),
                           QStringLiteral("fixed")}));
    EXPECT_TRUE(getAllProperty(&QObject::staticMetaObject).isEmpty());
}

TEST(Bookkeeping, EveryPropertyIsWatchedWithItsOldValue) {
    test::MoreObserved observed;
    QStringList seen;
    const auto note = [&](const QString &key, const QVariant &now, const QVariant &before) {
        seen << key + QLatin1Char(':') + before.toString() + QStringLiteral("->") + now.toString();
    };
    startKvoWithHandler(&observed,
                        [&](const QString &, const QVariant &, const QVariant &) { seen << "old"; });
    startKvoWithHandler(&observed, note); // replaces the handler; each property is still watched once
    observed.setTitle(QStringLiteral("Hello"));
    observed.setCount(3);
    observed.setProperty("flag", true);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("title:->Hello"), QStringLiteral("count:0->3"),
                                 QStringLiteral("flag:false->true")}));
    stopKvo(&observed);
    stopKvo(&observed);
    observed.setCount(4);
    EXPECT_EQ(seen.size(), 3);
}

TEST(Bookkeeping, AWatchedChangeIsLoggedBeforeItsHandlerRuns) {
    test::MessageCapture capture;
    test::Observed observed;
    bool loggedFirst = false;
    const QString line = QStringLiteral("velmora::test::Observed 属性值 count 发生变化：0 -> 3");
    startKvoWithHandler(&observed, [&](const QString &, const QVariant &, const QVariant &) {
        loggedFirst = capture.contains(line);
    });
    observed.setCount(3);
    EXPECT_TRUE(loggedFirst) << capture.lines().join(QLatin1Char('\n')).toStdString();
    stopKvo(&observed);
}

TEST(Bookkeeping, APropertyHandlerMayDestroyItsObject) {
    auto *observed = new test::Observed;
    int calls = 0;
    startKvoWithHandler(observed, [&](const QString &, const QVariant &, const QVariant &) {
        ++calls;
        delete observed;
    });
    observed->setCount(1);
    EXPECT_EQ(calls, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(Bookkeeping, ThemeHandlersFollowThePaletteUntilClearedOrGone) {
    const QPalette original = QApplication::palette();
    const auto flip = [] {
        QPalette palette = QApplication::palette();
        const QColor window = palette.color(QPalette::Window);
        palette.setColor(QPalette::Window, palette.color(QPalette::WindowText));
        palette.setColor(QPalette::WindowText, window);
        QApplication::setPalette(palette);
    };
    QObject self;
    auto *gone = new QObject;
    QList<bool> seen;
    int goneCalls = 0;
    setAppThemeChangedHandler(&self, [&](QObject *, bool) { seen << false; });
    setAppThemeChangedHandler(&self, [&](QObject *who, bool dark) {
        EXPECT_EQ(who, &self);
        seen << dark;
    });
    setAppThemeChangedHandler(gone, [&](QObject *, bool) { ++goneCalls; });
    EXPECT_TRUE(seen.isEmpty()); // setting does not call
    delete gone;

    const bool wasDark = Appearance::shared().isPaletteDark();
    flip();
    EXPECT_EQ(seen, QList<bool>{!wasDark});
    setAppThemeChangedHandler(&self, {});
    EXPECT_FALSE(hasAppThemeChangedHandler(&self));
    flip();
    EXPECT_EQ(seen.size(), 1);
    EXPECT_EQ(goneCalls, 0);
    QApplication::setPalette(original);
}

} // namespace
} // namespace velmora
