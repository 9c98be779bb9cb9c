// Refreshing an expired sign-in, and the ends of a sign-in: what waits is repeated once or dropped, and
// nothing that arrives for a sign-in that has ended brings it back.
#include "AccountFixture.h"
#include "account/AccountHost.h"
#include "account/service/API.h"
#include "account/service/AccountNotifications.h"
#include "account/service/AccountOperations.h"
#include "account/service/AccountRequests.h"
#include "foundation/bookkeeping/ObjectNotifications.h"
#include "foundation/timing/ManualClock.h"

#include <QSignalSpy>
#include <QTest>

namespace velmora::test {
namespace {

/// The controller's side as the account operations see it.
class RecordingHost : public AccountHost {
public:
    std::optional<UserInfo> userInfo() const override { return m_userInfo; }
    void setUserInfo(const std::optional<UserInfo> &userInfo) override {
        m_userInfo = userInfo;
        stored << userInfo;
    }
    void refreshUserInfo() override {}
    void clearUserWc() override {}
    void showUserCenter(QWidget *) override {}
    void showLogin(QWidget *) override {}

    QList<std::optional<UserInfo>> stored;

private:
    std::optional<UserInfo> m_userInfo;
};

class TokenRefresh : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        addNotificationName(&owner, AccountNotifications::kLogout,
                            [this](const Notification &) { ++logouts; });
    }

    int logouts = 0;
};

TEST_F(TokenRefresh, TwoRequestsThatExpireTogetherShareOneRefresh) {
    signIn();
    const QString oldToken = *store->token();
    const QString userId = *store->userId();
    standIn.expireTokens();
    Answered first;
    Answered second;
    AccountRequests::userRefresh(&owner, first.callback());
    AccountRequests::getUser(userId, &owner, second.callback());
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.calls == 1 && second.calls == 1; }, 30000));
    EXPECT_TRUE(first.success);
    EXPECT_TRUE(second.success);
    EXPECT_EQ(second.response->dataObject()->value(QStringLiteral("id")).toString(), userId);

    ASSERT_EQ(standIn.requests(QStringLiteral("refresh/token")).size(), 1);
    const auto refresh = standIn.requests(QStringLiteral("refresh/token")).first();
    EXPECT_FALSE(refresh.hasHeader("token"));
    ASSERT_TRUE(refresh.json);
    EXPECT_EQ(refresh.json->keys(),
              (QStringList{"deviceUuid", "productCode", "refreshToken", "userDevice", "userId"}));
    EXPECT_EQ(refresh.json->value(QStringLiteral("userId")), userId);
    EXPECT_EQ(refresh.json->value(QStringLiteral("userDevice")).toMap().keys(),
              (QStringList{"appVersion", "city", "clientType", "country", "deviceModel", "deviceName",
                           "deviceUuid", "lastIp", "osVersion"}));

    // One first attempt and one repeat each; the repeats carry the new token.
    for (const char *endpoint : {"user/refresh", "user/getUser"}) {
        const auto seen = standIn.requests(QString::fromLatin1(endpoint));
        ASSERT_EQ(seen.size(), 2) << endpoint;
        EXPECT_EQ(seen[0].token(), oldToken);
        EXPECT_EQ(seen[1].token(), *store->token());
        EXPECT_EQ(seen[1].json->value(QStringLiteral("deviceId")),
                  seen[0].json->value(QStringLiteral("deviceId")));
    }
    EXPECT_NE(*store->token(), oldToken);
    settle(*store);
    EXPECT_EQ(keychainItem(service, QStringLiteral("Token")), store->token());
    EXPECT_EQ(keychainItem(service, QStringLiteral("RefreshToken")), store->refreshToken());
    EXPECT_EQ(logouts, 0);
}

TEST_F(TokenRefresh, AFailedRefreshSignsOutAndDropsWhatWaits) {
    ManualClock clock;
    store->setClock(clock);
    struct Case {
        const char *name;
        AccountStandIn::Answer answer;
    };
    const Case cases[] = {
        {"refused", AccountStandIn::Answer::envelope(10008, QStringLiteral("Login Invalid"))},
        {"expired", AccountStandIn::Answer::envelope(500)},
        {"status 502", AccountStandIn::Answer::raw(502, "text/html", "<html>bad gateway</html>")},
        {"empty token",
         AccountStandIn::Answer::envelope(
             0, {}, QVariantMap{{"tokenValue", QString()}, {"refreshToken", QStringLiteral("r")}})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        signIn();
        const QString oldToken = *store->token();
        standIn.expireTokens();
        standIn.script(QStringLiteral("refresh/token"), c.answer);
        QSignalSpy dropped(session.get(), &HTTPSession::requestDropped);
        Answered first;
        Answered second;
        const auto firstId = AccountRequests::userRefresh(&owner, first.callback());
        const auto secondId = AccountRequests::getUser(*store->userId(), &owner, second.callback());
        ASSERT_TRUE(QTest::qWaitFor([&] { return dropped.size() == 2; }, 30000));
        EXPECT_EQ(dropped[0][0].toULongLong(), firstId);
        EXPECT_EQ(dropped[1][0].toULongLong(), secondId);
        // The server hears the sign-out with the token that is ending; locally it ends 0.05 s later.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !standIn.requests(QStringLiteral("exit")).isEmpty(); }, 30000));
        EXPECT_EQ(standIn.requests(QStringLiteral("exit")).first().token(), oldToken);
        EXPECT_EQ(logouts, 0);
        clock.advance(50);
        EXPECT_EQ(logouts, 1);
        EXPECT_FALSE(store->isLogin());
        settle(*store);
        EXPECT_FALSE(keychainItem(service, QStringLiteral("Token")));
        QTest::qWait(200); // kept fixed: what is shown is that no call comes
        EXPECT_EQ(first.calls + second.calls, 0);
        EXPECT_EQ(standIn.requests(QStringLiteral("refresh/token")).size(), 1) << "no second refresh";
        logouts = 0;
        clock.advance(2000); // past the sign-out filter
    }
}

TEST_F(TokenRefresh, ASignInWithoutAutomaticLoginIsNotRefreshed) {
    signIn(false);
    standIn.expireTokens();
    QSignalSpy dropped(session.get(), &HTTPSession::requestDropped);
    Answered answered;
    AccountRequests::userRefresh(&owner, answered.callback());
    ASSERT_TRUE(QTest::qWaitFor([&] { return logouts == 1; }, 30000));
    EXPECT_EQ(dropped.size(), 1);
    EXPECT_EQ(answered.calls, 0);
    EXPECT_TRUE(standIn.requests(QStringLiteral("refresh/token")).isEmpty());
    EXPECT_FALSE(store->isLogin());
}

TEST_F(TokenRefresh, ARepeatThatExpiresAgainEndsTheSignIn) {
    signIn();
    QString notice;
    HTTP::setExpiryNotice([&notice](const QString &text, const std::function<void()> &done) {
        notice = text;
        done();
    });
    standIn.script(QStringLiteral("user/refresh"), AccountStandIn::Answer::envelope(500));
    standIn.script(QStringLiteral("user/refresh"), AccountStandIn::Answer::envelope(10008));
    QSignalSpy dropped(session.get(), &HTTPSession::requestDropped);
    Answered answered;
    const auto id = AccountRequests::userRefresh(&owner, answered.callback());
    ASSERT_TRUE(QTest::qWaitFor([&] { return logouts == 1; }, 30000));
    EXPECT_EQ(notice, QStringLiteral("Login expired!"));
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(dropped[0][0].toULongLong(), id);
    EXPECT_EQ(answered.calls, 0);
    EXPECT_EQ(standIn.requests(QStringLiteral("refresh/token")).size(), 1);
    EXPECT_EQ(standIn.requests(QStringLiteral("exit")).size(), 1);
    EXPECT_FALSE(store->isLogin());
}

TEST_F(TokenRefresh, AnExpiredAnswerWhileSignedOutOrToTheSignOutStartsNoRefresh) {
    standIn.script(QStringLiteral("areaCode/list"), AccountStandIn::Answer::envelope(500));
    Answered signedOut;
    AccountRequests::areaCodeList(&owner, signedOut.callback());
    ASSERT_TRUE(QTest::qWaitFor([&] { return signedOut.calls == 1; }, 30000));
    EXPECT_FALSE(signedOut.success);
    EXPECT_EQ(signedOut.response->code, HTTPCode::tokenExpired);

    signIn();
    standIn.script(QStringLiteral("exit"), AccountStandIn::Answer::envelope(10008));
    Answered exit;
    HTTP::get(API::exit(), std::nullopt, &owner, exit.callback());
    ASSERT_TRUE(QTest::qWaitFor([&] { return exit.calls == 1; }, 30000));
    EXPECT_EQ(exit.response->code, HTTPCode::tokenInvalid);
    EXPECT_TRUE(standIn.requests(QStringLiteral("refresh/token")).isEmpty());
    EXPECT_TRUE(store->isLogin());
}

TEST_F(TokenRefresh, ARefreshAnswerAfterSignOutDoesNotSignBackIn) {
    signIn();
    standIn.expireTokens();
    standIn.hold(QStringLiteral("refresh/token"));
    QSignalSpy dropped(session.get(), &HTTPSession::requestDropped);
    Answered answered;
    AccountRequests::userRefresh(&owner, answered.callback());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !standIn.requests(QStringLiteral("refresh/token")).isEmpty(); }, 30000));
    store->logout();
    ASSERT_TRUE(QTest::qWaitFor([&] { return logouts == 1; }, 30000));
    EXPECT_EQ(dropped.size(), 1) << "what waited for the refresh ends with the sign-in";
    ASSERT_TRUE(standIn.release(QStringLiteral("refresh/token"))); // the stand-in hands out fresh tokens now
    settleTransfers(*session, *store);
    EXPECT_FALSE(store->isLogin());
    EXPECT_FALSE(store->token());
    EXPECT_EQ(answered.calls, 0);
    EXPECT_EQ(standIn.requests(QStringLiteral("user/refresh")).size(), 1) << "no repeat";
    settle(*store);
    EXPECT_FALSE(keychainItem(service, QStringLiteral("Token")));
}

TEST_F(TokenRefresh, ALateUserRecordDoesNotShowASignedOutUser) {
    signIn();
    RecordingHost host;
    standIn.hold(QStringLiteral("user/getUser"));
    AccountOperations::refreshUserInfo(host, &owner);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !standIn.requests(QStringLiteral("user/getUser")).isEmpty(); }, 30000));
    store->logout();
    ASSERT_TRUE(QTest::qWaitFor([&] { return logouts == 1; }, 30000));
    ASSERT_TRUE(standIn.release(QStringLiteral("user/getUser")));
    QTest::qWait(500); // kept fixed: what is shown is that the late answer stores nothing
    EXPECT_TRUE(host.stored.isEmpty());
}

TEST_F(TokenRefresh, StartUpFetchesTheRecordOfAStoredSignIn) {
    signIn();
    const QString userId = *store->userId();
    const QString token = *store->token();
    // The next launch: a new store over the same keyring items.
    TokenManager relaunched(service);
    TokenManager::useShared(&relaunched);
    EXPECT_FALSE(relaunched.isLogin()) << "creation does not wait for the keyring";
    RecordingHost host;
    AccountOperations::refreshUserInfo(host, &owner);
    ASSERT_TRUE(QTest::qWaitFor([&] { return host.stored.size() == 1; }, 30000));
    ASSERT_TRUE(host.stored.first());
    EXPECT_EQ(QString::number(host.stored.first()->id), userId);
    EXPECT_TRUE(relaunched.isLogin());
    ASSERT_EQ(standIn.requests().size(), 2);
    EXPECT_EQ(standIn.requests(QStringLiteral("user/refresh")).size(), 1);
    const auto record = standIn.requests(QStringLiteral("user/getUser"));
    ASSERT_EQ(record.size(), 1);
    EXPECT_EQ(record.first().queryValue(QStringLiteral("id")), userId);
    EXPECT_EQ(record.first().token(), token);
    TokenManager::useShared(store.get());

    // Signed out: the host hears "nobody" once, and nothing is sent.
    standIn.clearRequests();
    TokenManager empty(uniqueKeychainService());
    TokenManager::useShared(&empty);
    RecordingHost nobody;
    AccountOperations::refreshUserInfo(nobody, &owner);
    ASSERT_TRUE(QTest::qWaitFor([&] { return nobody.stored.size() == 1; }, 30000));
    EXPECT_FALSE(nobody.stored.first());
    settleTransfers(*session, empty);
    EXPECT_TRUE(standIn.requests().isEmpty());
    TokenManager::useShared(store.get());
}

TEST_F(TokenRefresh, TwoSignOutsWithinASecondAreOne) {
    ManualClock clock;
    store->setClock(clock);
    signIn();
    store->logout();
    store->logout();
    clock.advance(50);
    EXPECT_EQ(logouts, 1);
    clock.advance(900);
    store->logout(); // still within a second of the previous call
    clock.advance(1000);
    store->logout();
    clock.advance(50);
    EXPECT_EQ(logouts, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return standIn.requests(QStringLiteral("exit")).size() == 2; }, 30000));
    QTest::qWait(100); // kept fixed: what is shown is that no third comes
    EXPECT_EQ(standIn.requests(QStringLiteral("exit")).size(), 2);
}

} // namespace
} // namespace velmora::test
