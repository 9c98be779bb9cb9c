#include "platform/notify/NotificationCenter.h"

#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace velmora {
namespace {

const QString kName = QStringLiteral("NSNotificationNameReplyChanged");

TEST(NotificationCenter, DeliversToObserversOfTheNameInTheirOrder) {
    NotificationCenter centre;
    QObject first, second, other;
    QStringList seen;
    centre.addObserver(&first, kName, [&](const Notification &n) { seen << "first:" + n.name; });
    centre.addObserver(&second, kName, [&](const Notification &n) {
        seen << "second:" + n.userInfo.value(QStringLiteral("id")).toString();
    });
    centre.addObserver(&other, QStringLiteral("another"), [&](const Notification &) { seen << "other"; });

    centre.post(kName, {}, {{QStringLiteral("id"), 7}});
    EXPECT_EQ(seen, (QStringList{"first:" + kName, QStringLiteral("second:7")}));
}

TEST(NotificationCenter, OneHandlerPerNameAndObserverTheLastWins) {
    NotificationCenter centre;
    QObject observer;
    QStringList seen;
    centre.addObserver(&observer, kName, [&](const Notification &) { seen << QStringLiteral("old"); });
    centre.addObserver(&observer, kName, [&](const Notification &) { seen << QStringLiteral("new"); });
    centre.post(kName);
    EXPECT_EQ(seen, QStringList{QStringLiteral("new")});
}

TEST(NotificationCenter, RefusesEmptyNamesNullObserversAndMissingHandlers) {
    NotificationCenter centre;
    QObject observer;
    EXPECT_FALSE(centre.addObserver(&observer, QString(), [](const Notification &) {}));
    EXPECT_FALSE(centre.addObserver(&observer, kName, {}));
    EXPECT_FALSE(centre.addObserver(nullptr, kName, [](const Notification &) {}));
    EXPECT_TRUE(centre.observedNames(&observer).isEmpty());
}

TEST(NotificationCenter, SenderFilters) {
    NotificationCenter centre;
    QObject sender, stranger, any, picky, texty;
    QStringList seen;
    centre.addObserver(&any, kName, [&](const Notification &) { seen << QStringLiteral("any"); });
    centre.addObserver(
        &picky, kName, [&](const Notification &n) { seen << (n.sender() == &sender ? "picky" : "wrong"); },
        Notification::senderOf(&sender));
    centre.addObserver(
        &texty, kName, [&](const Notification &) { seen << QStringLiteral("texty"); }, QStringLiteral("bus"));

    struct Case {
        QVariant object;
        QStringList expected;
    };
    const Case cases[] = {
        {{}, {QStringLiteral("any")}},
        {Notification::senderOf(&sender), {QStringLiteral("any"), QStringLiteral("picky")}},
        {Notification::senderOf(&stranger), {QStringLiteral("any")}},
        {QStringLiteral("bus"), {QStringLiteral("any"), QStringLiteral("texty")}},
        {QStringLiteral("other"), {QStringLiteral("any")}},
    };
    for (const Case &c : cases) {
        seen.clear();
        centre.post(kName, c.object);
        EXPECT_EQ(seen, c.expected) << c.object.toString().toStdString();
    }
}

TEST(NotificationCenter, RemovingOneNameKeepsTheOthersAndRemovingAllKeepsNothing) {
    NotificationCenter centre;
    QObject observer;
    QStringList seen;
    for (const QString &name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
        centre.addObserver(&observer, name, [&seen, name](const Notification &) { seen << name; });
    }
    centre.removeObserver(&observer, QStringLiteral("b"));
    centre.removeObserver(&observer, QStringLiteral("never registered"));
    for (const QString &name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}) {
        centre.post(name);
    }
    EXPECT_EQ(seen, (QStringList{QStringLiteral("a"), QStringLiteral("c")}));

    centre.removeObserver(&observer);
    seen.clear();
    centre.post(QStringLiteral("a"));
    centre.post(QStringLiteral("c"));
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_TRUE(centre.observedNames(&observer).isEmpty());
}

TEST(NotificationCenter, ObservationsEndWithTheObserver) {
    NotificationCenter centre;
    int calls = 0;
    auto *observer = new QObject;
    centre.addObserver(observer, kName, [&](const Notification &) { ++calls; });
    delete observer;
    centre.post(kName);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(centre.observedNames(observer).isEmpty());
}

// Handlers that change the registrations under the post: each of these once broke a walk over a live list.
TEST(NotificationCenter, HandlersMayEndThemselvesOthersOrTheirObserverWhileRunning) {
    NotificationCenter centre;
    auto *selfDestroying = new QObject;
    QObject remover, removed, reRegistering, later;
    QStringList seen;
    centre.addObserver(selfDestroying, kName, [&, selfDestroying](const Notification &) {
        seen << QStringLiteral("destroying");
        delete selfDestroying;
        seen << QStringLiteral("still running");
    });
    centre.addObserver(&remover, kName, [&](const Notification &) {
        seen << QStringLiteral("remover");
        centre.removeObserver(&remover, kName);
        centre.removeObserver(&removed);
    });
    centre.addObserver(&removed, kName, [&](const Notification &) { seen << QStringLiteral("removed"); });
    centre.addObserver(&reRegistering, kName, [&](const Notification &) {
        seen << QStringLiteral("re-registering");
        // The new handler takes the next post, not this one.
        centre.addObserver(&reRegistering, kName,
                           [&](const Notification &) { seen << QStringLiteral("second"); });
        centre.addObserver(&later, kName, [&](const Notification &) { seen << QStringLiteral("later"); });
    });

    centre.post(kName);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("destroying"), QStringLiteral("still running"),
                                 QStringLiteral("remover"), QStringLiteral("re-registering")}));
    seen.clear();
    centre.post(kName);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("second"), QStringLiteral("later")}));
}

TEST(NotificationCenter, APostFromAnotherThreadIsDeliveredOnTheCentresThread) {
    NotificationCenter centre;
    QObject observer;
    QThread *deliveredOn = nullptr;
    centre.addObserver(&observer, kName,
                       [&](const Notification &) { deliveredOn = QThread::currentThread(); });
    QThread *worker = QThread::create([&] { centre.post(kName); });
    worker->start();
    worker->wait();
    EXPECT_TRUE(QTest::qWaitFor([&] { return deliveredOn != nullptr; }, 5000));
    EXPECT_EQ(deliveredOn, QThread::currentThread());
    delete worker;
}

} // namespace
} // namespace velmora
