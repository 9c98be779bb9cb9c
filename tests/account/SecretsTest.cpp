// With logging switched on, a whole sign-in (login, remembered password, refresh, refusal, sign-out) leaves
// no token and no password in the log, in Qt's messages or in any file of ours.
#include "AccountFixture.h"
#include "account/service/AccountNotifications.h"
#include "account/service/AccountRequests.h"
#include "foundation/bookkeeping/ObjectNotifications.h"
#include "foundation/log/KXLog.h"

#include <QDirIterator>
#include <QTest>

namespace velmora::test {
namespace {

QStringList &captured() {
    static QStringList lines;
    return lines;
}

void capture(QtMsgType, const QMessageLogContext &, const QString &message) {
    captured() << message;
}

class Secrets : public AccountFixture {};

TEST_F(Secrets, NoTokenOrPasswordInTheOutputOrInAnyFile) {
    KX_LOG_RELEASE = true;
    KX_LOG_MORE = true;
    const KXLogSink previousSink = setKXLogSink([](const QString &entry) { captured() << entry; });
    const QtMessageHandler previousHandler = qInstallMessageHandler(capture);
    int logouts = 0;
    addNotificationName(&owner, AccountNotifications::kLogout,
                        [&logouts](const Notification &) { ++logouts; });

    signIn();
    const QString password = standIn.accounts().first().password;
    store->save(standIn.accounts().first().phone, password);
    standIn.expireTokens();
    Answered refreshed;
    AccountRequests::getUser(*store->userId(), &owner, refreshed.callback());
    ASSERT_TRUE(QTest::qWaitFor([&] { return refreshed.calls == 1; }, 30000));
    EXPECT_TRUE(refreshed.success);

    Answered refused;
    AccountRequests::passwordsVerification(standIn.accounts().first().phone, QStringLiteral("+86"),
                                           QStringLiteral("wrong-Pa55word"), &owner, refused.callback());
    Answered codeLogin;
    AccountRequests::registerToLogin(QStringLiteral("13900139000"), QStringLiteral("+86"), standIn.smsCode(),
                                     &owner, codeLogin.callback());
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.calls == 1 && codeLogin.calls == 1; }, 30000));
    Answered regions;
    AccountRequests::areaCodeList(&owner, regions.callback());
    ASSERT_TRUE(QTest::qWaitFor([&] { return regions.calls == 1; }, 30000));
    store->logout();
    ASSERT_TRUE(QTest::qWaitFor([&] { return logouts == 1; }, 30000));
    settle(*store);

    qInstallMessageHandler(previousHandler);
    setKXLogSink(previousSink);
    KX_LOG_RELEASE = false;
    KX_LOG_MORE = false;

    const QString output = captured().join(QLatin1Char('\n'));
    EXPECT_TRUE(output.contains(QStringLiteral("HTTP POST"))) << "logging was on";
    QStringList secrets = standIn.issuedSecrets();
    secrets << password << QStringLiteral("wrong-Pa55word") << standIn.smsCode();
    ASSERT_GE(secrets.size(), 7);
    QStringList folders{QDir::homePath()};
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        if (!qEnvironmentVariableIsEmpty(variable)) {
            folders << qEnvironmentVariable(variable);
        }
    }
    QList<QByteArray> contents;
    for (const QString &folder : folders) {
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly)) {
                contents << file.readAll();
            }
        }
    }
    for (const QString &secret : secrets) {
        EXPECT_FALSE(output.contains(secret)) << secret.toStdString();
        for (const QByteArray &content : contents) {
            EXPECT_FALSE(content.contains(secret.toUtf8())) << secret.toStdString();
        }
    }
}

} // namespace
} // namespace velmora::test
