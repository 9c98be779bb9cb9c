// The sign-in in the real keyring on the private session bus: it lasts across processes with automatic login,
// is removed without it, and without a keyring nothing is written anywhere.
#include "AccountFixture.h"
#include "foundation/log/KXLog.h"
#include "support/ChildTest.h"
#include "support/TestHome.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QProcess>
#include <QTest>

namespace velmora::test {
namespace {

class KeychainStore : public AccountFixture {};

QString digest(const QString &text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

struct Child {
    int exitCode = -1;
    QByteArray output;
};

/// Runs one of the child tests below to its end, with its standard error in the output too.
Child runChild(const char *test, const QMap<QString, QString> &environment, const QByteArray &lastLine) {
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    startChildTest(child, QStringLiteral("KeychainChild.") + QLatin1String(test), environment);
    Child result;
    if (child.waitForStarted(30000)) {
        // A child that fails before its last line ends early, and its exit code says so.
        (void)waitForChildLine(child, result.output, lastLine, 90000);
        if (QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; }, 30000)) {
            result.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
        }
    }
    result.output += child.readAll();
    return result;
}

TEST_F(KeychainStore, AnAutomaticSignInSurvivesANewProcess) {
    signIn(true);
    const Child child =
        runChild("DISABLED_ReadsTheStoredSignIn", {{QStringLiteral("VELMORA_KEYCHAIN_SERVICE"), service}},
                 QByteArray("token " + digest(*store->token()).toUtf8()));
    ASSERT_EQ(child.exitCode, 0) << child.output.constData();
    EXPECT_TRUE(child.output.contains(QByteArray("signed in as " + store->userId()->toUtf8())))
        << child.output.constData();
    EXPECT_TRUE(child.output.contains(QByteArray("token " + digest(*store->token()).toUtf8())))
        << child.output.constData();
    EXPECT_FALSE(child.output.contains(store->token()->toUtf8()));
}

TEST_F(KeychainStore, ASignInWithoutAutomaticLoginRemovesTheEarlierAccount) {
    signIn(true);
    ASSERT_TRUE(keychainItem(service, QStringLiteral("Token")));
    store->setToken(QStringLiteral("second-token"), QStringLiteral("second-refresh"), QStringLiteral("77"),
                    false);
    EXPECT_TRUE(store->isLogin());
    settle(*store);
    for (const char *key : {"Token", "RefreshToken", "UserId"}) {
        EXPECT_FALSE(keychainItem(service, QString::fromLatin1(key))) << key;
    }
    TokenManager next(service);
    settle(next);
    EXPECT_FALSE(next.isLogin()) << "the next launch is signed out, not the earlier account";
}

TEST_F(KeychainStore, DeletionTriesEveryItemAndKeepsTheRememberedAccount) {
    // A sign-in of which only some items were written: the first one is missing.
    Keychain keychain(service);
    int written = 0;
    for (const char *key : {"RefreshToken", "UserId", "Account", "Password"}) {
        keychain.write(QString::fromLatin1(key), QStringLiteral("value"), &keychain,
                       [&written](const Keychain::Result &result) { written += result.ok() ? 1 : 0; });
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return written == 4; }, 30000));
    store->setToken(QStringLiteral("t"), QStringLiteral("r"), QStringLiteral("u"), false);
    store->deleteToken();
    settle(*store);
    for (const char *key : {"Token", "RefreshToken", "UserId"}) {
        EXPECT_FALSE(keychainItem(service, QString::fromLatin1(key))) << key;
    }
    EXPECT_TRUE(keychainItem(service, QStringLiteral("Account")));
    std::optional<std::optional<std::pair<QString, QString>>> remembered;
    store->getAccountAndPassword(&owner, [&remembered](const auto &pair) { remembered = pair; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return remembered.has_value(); }, 30000));
    EXPECT_TRUE(*remembered);

    store->deleteAccountAndPassword();
    keychain.remove(QStringLiteral("Password"), nullptr, {});
    store->save(QStringLiteral("13800138000"), QString());
    store->getAccountAndPassword(&owner, [&remembered](const auto &pair) { remembered = pair; });
    remembered.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return remembered.has_value(); }, 30000));
    ASSERT_TRUE(*remembered) << "an empty password is still a remembered one";
    EXPECT_EQ((*remembered)->second, QString());
}

TEST_F(KeychainStore, WithoutAKeyringTheSessionStaysInMemoryAndNothingIsWritten) {
    const QString home = freshFolder(QStringLiteral("no-keyring"));
    // No session bus, and no X display through which the bus library could start one.
    const QMap<QString, QString> environment = {
        {QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString()},
        {QStringLiteral("DISPLAY"), QString()},
        {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
        {QStringLiteral("VELMORA_CHILD_HOME"), home},
        {QStringLiteral("VELMORA_KEYCHAIN_SERVICE"), service}};
    const Child child = runChild("DISABLED_SignsInWithoutAKeyring", environment, "in memory");
    ASSERT_EQ(child.exitCode, 0) << child.output.constData();
    EXPECT_TRUE(child.output.contains("in memory")) << child.output.constData();
    for (const QByteArray &secret :
         {QByteArray("no-keyring-token-5f1c"), QByteArray("no-keyring-refresh-77ab"),
          QByteArray("no-keyring-password-9d0e")}) {
        EXPECT_FALSE(child.output.contains(secret)) << secret.constData();
        QDirIterator files(home, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            EXPECT_FALSE(file.readAll().contains(secret)) << file.fileName().toStdString();
        }
    }
    // And the session bus's keyring never got them either.
    EXPECT_FALSE(keychainItem(service, QStringLiteral("Token")));
}

// Run by the tests above in a process of their own.
TEST(KeychainChild, DISABLED_ReadsTheStoredSignIn) {
    TokenManager store(qEnvironmentVariable("VELMORA_KEYCHAIN_SERVICE"));
    settle(store);
    ASSERT_TRUE(store.isLogin());
    tellParent("signed in as " + store.userId()->toUtf8());
    tellParent("token " + digest(*store.token()).toUtf8());
}

TEST(KeychainChild, DISABLED_SignsInWithoutAKeyring) {
    const QString home = qEnvironmentVariable("VELMORA_CHILD_HOME");
    qputenv("HOME", home.toUtf8());
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        qputenv(variable, (home + QLatin1Char('/') + QLatin1String(variable)).toUtf8());
    }
    KX_LOG_RELEASE = true;
    Keychain keychain(qEnvironmentVariable("VELMORA_KEYCHAIN_SERVICE"));
    std::optional<Keychain::Status> status;
    keychain.read(QStringLiteral("Token"), &keychain,
                  [&status](const Keychain::Result &result) { status = result.status; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return status.has_value(); }, 30000));
    EXPECT_EQ(*status, Keychain::Status::Unavailable);
    TokenManager store(qEnvironmentVariable("VELMORA_KEYCHAIN_SERVICE"));
    settle(store);
    EXPECT_FALSE(store.isLogin());
    store.setToken(QStringLiteral("no-keyring-token-5f1c"), QStringLiteral("no-keyring-refresh-77ab"),
                   QStringLiteral("31"), true);
    store.save(QStringLiteral("13800138000"), QStringLiteral("no-keyring-password-9d0e"));
    settle(store);
    ASSERT_TRUE(store.isLogin());
    TokenManager again(qEnvironmentVariable("VELMORA_KEYCHAIN_SERVICE"));
    settle(again);
    EXPECT_FALSE(again.isLogin());
    tellParent("in memory");
}

} // namespace
} // namespace velmora::test
