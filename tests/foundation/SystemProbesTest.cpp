#include "foundation/system/AppEnvironment.h"
#include "foundation/system/OS.h"
#include "foundation/system/User.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

namespace velmora {
namespace {

TEST(OSVersion, ParsesVersionTexts) {
    const struct {
        const char *text;
        std::optional<OSVersion> expected;
    } cases[] = {
        {"10.15", OSVersion{10, 15, 0}},
        {"14", OSVersion{14, 0, 0}},
        {"1.2.3.4", OSVersion{1, 2, 3}},
        {"1..2", OSVersion{1, 2, 0}},
        {"13.x.2", OSVersion{13, 2, 0}},
        {"+3.-1", OSVersion{3, -1, 0}},
        {"", std::nullopt},
        {".", std::nullopt},
        {" 12", std::nullopt},
        {"99999999999999999999.1", OSVersion{1, 0, 0}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(OS::parseVersion(QString::fromLatin1(c.text)), c.expected) << c.text;
    }
}

TEST(OSVersion, ComparesWithTheRunningVersion) {
    const OSVersion running{15, 2, 0};
    const struct {
        const char *min;
        const char *max;
        bool between;
    } ranges[] = {
        {"15.2", "16", true}, {"15", "15.2", false},   {"x", "16", false},
        {"14", "y", false},   {"15.2.1", "16", false},
    };
    for (const auto &c : ranges) {
        EXPECT_EQ(OS::between(QString::fromLatin1(c.min), QString::fromLatin1(c.max), running), c.between)
            << c.min << " " << c.max;
    }
    EXPECT_TRUE(OS::sameOrLater(QStringLiteral("15.2"), running));
    EXPECT_TRUE(OS::sameOrLater(QStringLiteral("9.9.9"), running));
    EXPECT_FALSE(OS::sameOrLater(QStringLiteral("15.10"), running));
    EXPECT_FALSE(OS::sameOrLater(QStringLiteral("nope"), running));
    EXPECT_LT((OSVersion{1, 9, 9}), (OSVersion{1, 10, 0}));
}

TEST(OSVersion, ComesFromOsRelease) {
    EXPECT_EQ(OS::versionIdFromOsRelease(QStringLiteral("NAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n")),
              QStringLiteral("12"));
    EXPECT_EQ(OS::versionIdFromOsRelease(QStringLiteral("VERSION_ID=22.04\n")), QStringLiteral("22.04"));
    EXPECT_EQ(OS::versionIdFromOsRelease(QStringLiteral("NAME=Arch\n")), QString());

    // Always three parts, and the same one every time.
    EXPECT_EQ(OS::currentVersion().count(QLatin1Char('.')), 2);
    EXPECT_EQ(OS::currentVersion(), OS::currentVersion());
    EXPECT_TRUE(OS::sameOrLater(OS::currentVersion()));
    EXPECT_FALSE(OS::between(OS::currentVersion(), OS::currentVersion()));
    EXPECT_TRUE(OS::is26OrLater());
}

TEST(AppEnvironment, RawTextsAndSigningReports) {
    EXPECT_EQ(appEnvironmentFromRawValue(QStringLiteral("Developer ID")), AppEnvironment::developerID);
    EXPECT_EQ(appEnvironmentFromRawValue(QStringLiteral("developer id")), std::nullopt);
    EXPECT_EQ(appEnvironmentFromRawValue(QStringLiteral("Other ")), std::nullopt);
    QSet<QString> raw;
    for (auto e : {AppEnvironment::appStore, AppEnvironment::testFlight, AppEnvironment::developerID,
                   AppEnvironment::adHoc, AppEnvironment::development, AppEnvironment::other}) {
        EXPECT_EQ(appEnvironmentFromRawValue(rawValue(e)), e);
        raw << rawValue(e);
    }
    EXPECT_EQ(raw.size(), 6);

    const struct {
        const char *name;
        const char *report;
        AppEnvironment expected;
    } cases[] = {
        {"development certificate",
         "Executable=/x\nAuthority=Apple Development: Jo (AB12)\n"
         "Authority=Apple Worldwide Developer Relations Certification Authority\n"
         "Authority=Apple Root CA\nTeamIdentifier=AB12\n",
         AppEnvironment::development},
        {"store", "Authority=Apple Mac OS Application Signing\n", AppEnvironment::appStore},
        {"store needs the whole name", "Authority=Apple Mac OS Application Signing 2\n",
         AppEnvironment::other},
        {"developer id", "Authority=Developer ID Application: Jo (AB12)\n", AppEnvironment::developerID},
        {"ad hoc", "Authority=Apple Distribution: Jo\n", AppEnvironment::adHoc},
        {"test flight", "Authority=TestFlight Beta Distribution\n", AppEnvironment::testFlight},
        {"last matching line decides",
         "Authority=Apple Development: Jo\nAuthority=Developer ID Application: Jo\n",
         AppEnvironment::developerID},
        {"no authority lines", "Executable=/x\nSignature=adhoc\n", AppEnvironment::other},
        {"empty", "", AppEnvironment::other},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(appEnvironmentFromSigningReport(QString::fromUtf8(c.report)), c.expected) << c.name;
    }

    // Nothing signs a copy here.
    EXPECT_EQ(AppRunningEnvironment(), AppEnvironment::other);
    EXPECT_FALSE(IsTesting());
    EXPECT_EQ(AppIsSanbox(), qEnvironmentVariableIsSet("APP_SANDBOX_CONTAINER_ID"));
}

// A logind run folder of our own, with one seat whose active session is given.
QString fakeRunFolder(const QString &name, const QString &seat, const QString &session) {
    const QString root = test::freshFolder(name);
    QDir().mkpath(root + QStringLiteral("/seats"));
    QDir().mkpath(root + QStringLiteral("/sessions"));
    if (!seat.isEmpty()) {
        QFile file(root + QStringLiteral("/seats/seat0"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(seat.toUtf8());
    }
    if (!session.isEmpty()) {
        QFile file(root + QStringLiteral("/sessions/c7"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(session.toUtf8());
    }
    return root;
}

TEST(User, FindsTheConsoleUserAndFallsBackToTheRunningOne) {
    const passwd *self = getpwuid(getuid());
    ASSERT_NE(self, nullptr);
    const QString ownHome = QFile::decodeName(self->pw_dir);
    const QString uid = QString::number(getuid());

    const struct {
        const char *name;
        QString seat;
        QString session;
        bool loginWindow;
    } cases[] = {
        {"nobody at the console", QString(), QString(), true},
        {"greeter in front", QStringLiteral("ACTIVE=c7\nACTIVE_UID=115\n"),
         QStringLiteral("USER=Debian-gdm\nCLASS=greeter\n"), true},
        {"the user at the console", QStringLiteral("ACTIVE=c7\nACTIVE_UID=") + uid + QLatin1Char('\n'),
         QStringLiteral("USER=") + QString::fromLocal8Bit(self->pw_name) + QStringLiteral("\nCLASS=user\n"),
         false},
    };
    for (const auto &c : cases) {
        const QString run = fakeRunFolder(
            QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-')), c.seat, c.session);
        EXPECT_EQ(User::isLoginWindow(run), c.loginWindow) << c.name;
        EXPECT_EQ(User::home(run), ownHome) << c.name;
        EXPECT_EQ(User::name(run), ownHome.mid(ownHome.lastIndexOf(QLatin1Char('/')) + 1)) << c.name;
    }

    // The console user's own home comes from the user database, not from this process's HOME.
    const QString run =
        fakeRunFolder(QStringLiteral("root-console"), QStringLiteral("ACTIVE=c7\nACTIVE_UID=0\n"),
                      QStringLiteral("USER=root\nCLASS=user\n"));
    EXPECT_EQ(User::home(run), QFile::decodeName(getpwuid(0)->pw_dir));
    EXPECT_EQ(User::consoleUser(run)->name, QStringLiteral("root"));

    EXPECT_EQ(User::loginName(), QString::fromLocal8Bit(self->pw_name));
    EXPECT_EQ(User::fullName(), QString::fromLocal8Bit(self->pw_gecos).section(QLatin1Char(','), 0, 0));
}

} // namespace
} // namespace velmora
