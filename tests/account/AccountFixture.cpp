#include "AccountFixture.h"

#include "account/service/AccountRequests.h"
#include "account/service/LoginRecord.h"
#include "platform/core/Services.h"

#include <QNetworkReply>
#include <QRandomGenerator>
#include <QSettings>
#include <QTest>

#include <algorithm>

namespace velmora::test {

void setAccountServer(const QString &address) {
    QSettings settings(Services::filePath(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("account/server"), address);
    settings.sync();
}

QString uniqueKeychainService() {
    return QStringLiteral("app.velmora.test.%1.%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QRandomGenerator::global()->generate64(), 0, 16);
}

void settle(TokenManager &store) {
    bool idle = false;
    store.whenLoaded(&store, [&store, &idle] { store.whenKeychainIdle(&store, [&idle] { idle = true; }); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return idle; }, 30000));
}

void settleTransfers(const HTTPSession &session, TokenManager &store) {
    const auto ended = [&session] {
        const QList<QNetworkReply *> replies = session.findChildren<QNetworkReply *>();
        return std::all_of(replies.cbegin(), replies.cend(),
                           [](const QNetworkReply *r) { return r->isFinished(); });
    };
    ASSERT_TRUE(QTest::qWaitFor(ended, 30000));
    // An answer given without a transfer (no server set, no network) comes on the event loop.
    QCoreApplication::processEvents();
    settle(store);
}

std::optional<QString> keychainItem(const QString &service, const QString &key) {
    Keychain keychain(service);
    std::optional<Keychain::Result> result;
    keychain.read(key, &keychain, [&result](const Keychain::Result &answer) { result = answer; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30000));
    return result && result->ok() ? std::optional<QString>(result->value) : std::nullopt;
}

void AccountFixture::SetUp() {
    ASSERT_TRUE(standIn.listen());
    setAccountServer(standIn.address());
    session = std::make_unique<HTTPSession>();
    HTTP::useSession(session.get());
    service = uniqueKeychainService();
    store = std::make_unique<TokenManager>(service);
    TokenManager::useShared(store.get());
    settle(*store);
}

void AccountFixture::TearDown() {
    store->deleteToken();
    store->deleteAccountAndPassword();
    settle(*store);
    HTTP::setExpiryNotice({});
    TokenManager::useShared(nullptr);
    HTTP::useSession(nullptr);
    store.reset();
    session.reset();
}

QString AccountFixture::loginFailureText(const Answered &answered) {
    return HTTP::failureMessage(answered.response, QStringLiteral("Login failed!"));
}

void AccountFixture::signIn(bool autoLogin) {
    const auto &account = standIn.addAccount(QStringLiteral("13800138000"), QStringLiteral("s3cret-pass"));
    Answered login;
    AccountRequests::passwordsVerification(account.phone, QStringLiteral("+86"), account.password, &owner,
                                           login.callback());
    ASSERT_TRUE(QTest::qWaitFor([&] { return login.calls == 1; }, 30000));
    ASSERT_TRUE(login.success);
    const auto record = LoginRecord::from(*login.response);
    ASSERT_TRUE(record);
    store->setToken(record->tokenValue, record->refreshToken, record->loginId, autoLogin);
    settle(*store);
    standIn.clearRequests();
}

} // namespace velmora::test
