#include "platform/notify/DistributedNotificationCenter.h"

#include <QDBusConnection>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(DistributedNotifications, TravelOverTheSessionBusWithSenderAndDetails) {
    DistributedNotificationCenter centre(QDBusConnection::sessionBus());
    ASSERT_TRUE(centre.isConnected());
    QObject observer, picky;
    std::optional<Notification> got;
    int pickyCalls = 0;
    centre.addObserver(&observer, QStringLiteral("app.velmora.test"),
                       [&](const Notification &n) { got = n; });
    centre.addObserver(
        &picky, QStringLiteral("app.velmora.test"), [&](const Notification &) { ++pickyCalls; },
        QStringLiteral("someone else"));

    const QVariantMap details{{QStringLiteral("text"), QStringLiteral("回复 ✓")},
                              {QStringLiteral("count"), 3},
                              {QStringLiteral("list"), QStringList{QStringLiteral("a"), QStringLiteral("b")}},
                              {QStringLiteral("nested"), QVariantMap{{QStringLiteral("flag"), true}}},
                              {QStringLiteral("object"), QVariant::fromValue(&observer)}};
    centre.post(QStringLiteral("app.velmora.test"), QStringLiteral("sender"), details);

    ASSERT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, 5000));
    EXPECT_EQ(got->object.toString(), QStringLiteral("sender"));
    EXPECT_EQ(got->userInfo.value(QStringLiteral("text")).toString(), QStringLiteral("回复 ✓"));
    EXPECT_EQ(got->userInfo.value(QStringLiteral("count")).toInt(), 3);
    EXPECT_EQ(got->userInfo.value(QStringLiteral("list")).toStringList(),
              (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_TRUE(got->userInfo.value(QStringLiteral("nested")).toMap().value(QStringLiteral("flag")).toBool());
    // A live object cannot leave the process: that detail is dropped, the rest arrives.
    EXPECT_FALSE(got->userInfo.contains(QStringLiteral("object")));
    EXPECT_EQ(pickyCalls, 0);
}

TEST(DistributedNotifications, ArriveFromAnotherProcess) {
    DistributedNotificationCenter centre(QDBusConnection::sessionBus());
    QObject observer;
    std::optional<Notification> got;
    centre.addObserver(&observer, QStringLiteral("from.outside"), [&](const Notification &n) { got = n; });

    const int status = QProcess::execute(
        QStringLiteral("gdbus"),
        {QStringLiteral("emit"), QStringLiteral("--session"), QStringLiteral("--object-path"),
         QStringLiteral("/app/velmora/Notification"), QStringLiteral("--signal"),
         QStringLiteral("app.velmora.Notification.Posted"), QStringLiteral("'from.outside'"),
         QStringLiteral("'helper'"), QStringLiteral("{'answer': <42>}")});
    ASSERT_EQ(status, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return got.has_value(); }, 5000));
    EXPECT_EQ(got->object.toString(), QStringLiteral("helper"));
    EXPECT_EQ(got->userInfo.value(QStringLiteral("answer")).toInt(), 42);
}

TEST(DistributedNotifications, WithoutABusStayInTheProcess) {
    DistributedNotificationCenter centre(QDBusConnection(QStringLiteral("never connected")));
    EXPECT_FALSE(centre.isConnected());
    QObject observer;
    int calls = 0;
    centre.addObserver(&observer, QStringLiteral("local"), [&](const Notification &) { ++calls; });
    centre.post(QStringLiteral("local"));
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace velmora
