#include "platform/updater/UpdateFeed.h"
#include "preferences/update/KXAutoUpdateManager.h"
#include "support/AccessibleTree.h"
#include "support/FixedLanguage.h"
#include "support/LoopbackHttpServer.h"
#include "widgets/alert/AlertDialog.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using UpdateCheck::Outcome;

TEST(UpdateFeed, ComparesVersionsNumberByNumber) {
    struct Case {
        const char *candidate;
        const char *running;
        bool newer;
    };
    const Case cases[] = {{"1.10", "1.9", true},   {"1.9", "1.10", false}, {"1.0", "1.0.0", false},
                          {"1.0.1", "1.0", true},  {"2", "1.99.99", true}, {"1.2.3", "1.2.3", false},
                          {"1.2.x", "1.0", false}, {"", "1.0", false},     {"1..2", "1.0", false},
                          {"v2.0", "1.0", false},  {"1.0", "junk", false}};
    for (const Case &c : cases) {
        EXPECT_EQ(UpdateFeed::isNewer(QString::fromUtf8(c.candidate), QString::fromUtf8(c.running)), c.newer)
            << c.candidate << " vs " << c.running;
    }
}

TEST(UpdateFeed, ReadsOnlyWhatIsAFeed) {
    const std::optional<UpdateFeed> good = UpdateFeed::parse(
        R"({"version": "1.2.0", "download": "https://example.org/get", "notes": "<b>Faster</b>", "extra": 1})");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->version, QStringLiteral("1.2.0"));
    EXPECT_EQ(good->notes, QStringLiteral("<b>Faster</b>"));

    const char *bad[] = {"",
                         "[]",
                         "{}",
                         R"({"version": "1.2"})",
                         R"({"version": 2, "download": "https://a.b/"})",
                         R"({"version": "1.2", "download": "file:///usr/bin/xterm"})",
                         "{\"version\": \"1.2\", \"download\": \"javascript:alert(1)\"}",
                         R"({"version": "1.2", "download": "/relative/page"})",
                         R"({"version": "1.2", "download": "https://a.b/", "notes": 5})"};
    for (const char *bytes : bad) {
        QString why;
        EXPECT_FALSE(UpdateFeed::parse(bytes, &why)) << bytes;
        EXPECT_FALSE(why.isEmpty()) << bytes;
    }
    EXPECT_FALSE(UpdateFeed::parse(QByteArray(UpdateFeed::kMaximumSize + 1, ' ')));
}

/// A manager on a loopback feed that records what it would have opened.
class UpdateManagerTest : public ::testing::Test {
protected:
    KXAutoUpdateManager &manager(const std::optional<QUrl> &feed,
                                 const QString &running = QStringLiteral("1.9")) {
        made = std::make_unique<KXAutoUpdateManager>(KXAutoUpdateManager::Options{[feed] { return feed; },
                                                                                  running, nullptr,
                                                                                  [this](const QUrl &url) {
                                                                                      opened << url;
                                                                                      return true;
                                                                                  }});
        return *made;
    }
    /// Runs a check and answers its outcome and the text the user reads.
    std::pair<Outcome, QString> check(KXAutoUpdateManager &m, bool background) {
        std::optional<UpdateCheck::Result> result;
        const QMetaObject::Connection connection =
            QObject::connect(&m, &KXAutoUpdateManager::checked, &m,
                             [&result](const UpdateCheck::Result &r, bool) { result = r; });
        m.checkForUpdatesWithBackground(background);
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
        QObject::disconnect(connection);
        return {result ? result->outcome : Outcome::NoAddress,
                m.answer() != nullptr ? allText(m.answer()) : QString()};
    }
    static QString allText(QWidget *dialog) {
        QString text;
        for (const QLabel *label : dialog->findChildren<QLabel *>()) {
            text += label->text() + QLatin1Char('\n');
        }
        return text;
    }

    test::LoopbackHttpServer server;
    std::unique_ptr<KXAutoUpdateManager> made;
    QList<QUrl> opened;
};

TEST_F(UpdateManagerTest, EveryOutcomeOfACheckTheUserAskedForIsAnswered) {
    server.setResponseBody(
        R"({"version": "1.10", "download": "https://example.org/velmora", "notes": "New"})");
    KXAutoUpdateManager &m = manager(server.url(QStringLiteral("/feed.json")));
    auto [outcome, text] = check(m, false);
    EXPECT_EQ(outcome, Outcome::Newer);
    EXPECT_TRUE(text.contains(QStringLiteral("1.10"))) << text.toStdString();
    // Download opens the page, and only that.
    auto *dialog = qobject_cast<AlertDialog *>(m.answer());
    ASSERT_NE(dialog, nullptr);
    dialog->buttons().first()->click();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/velmora"))});

    server.setResponseBody(R"({"version": "1.9.0", "download": "https://example.org/velmora"})");
    std::tie(outcome, text) = check(m, false);
    EXPECT_EQ(outcome, Outcome::UpToDate);
    EXPECT_TRUE(text.contains(QStringLiteral("latest"))) << text.toStdString();

    server.setResponseBody("<html>not a feed</html>");
    std::tie(outcome, text) = check(m, false);
    EXPECT_EQ(outcome, Outcome::Malformed);
    EXPECT_TRUE(text.contains(QStringLiteral("cannot be read"))) << text.toStdString();

    KXAutoUpdateManager &dead = manager(test::LoopbackHttpServer::deadUrl());
    std::tie(outcome, text) = check(dead, false);
    EXPECT_EQ(outcome, Outcome::Unreachable);
    EXPECT_TRUE(text.contains(QStringLiteral("cannot be reached"))) << text.toStdString();

    KXAutoUpdateManager &unset = manager(std::nullopt);
    std::tie(outcome, text) = check(unset, false);
    EXPECT_EQ(outcome, Outcome::NoAddress);
    EXPECT_TRUE(text.contains(QStringLiteral("No address"))) << text.toStdString();
}

TEST_F(UpdateManagerTest, TheReleaseNotesAreNamedInTheUsersLanguage) {
    server.setResponseBody(
        R"({"version": "1.10", "download": "https://example.org/velmora", "notes": "Faster search"})");
    for (const auto &[language, name] :
         {std::pair{QStringLiteral("en"), QStringLiteral("Release notes")},
          std::pair{QStringLiteral("de"), QStringLiteral("Versionshinweise")}}) {
        SCOPED_TRACE(language.toStdString());
        const test::FixedLanguage fixed(language);
        KXAutoUpdateManager &m = manager(server.url(QStringLiteral("/feed.json")));
        ASSERT_EQ(check(m, false).first, Outcome::Newer);
        const QAccessibleInterface *notes = test::findAccessible(m.answer(), QAccessible::EditableText, name);
        ASSERT_NE(notes, nullptr) << test::describeAccessibleTree(m.answer()).toStdString();
        EXPECT_EQ(notes->text(QAccessible::Value), QStringLiteral("Faster search"));
        EXPECT_TRUE(notes->state().readOnly);
    }
}

TEST_F(UpdateManagerTest, ABackgroundCheckSpeaksOnlyOfANewerVersion) {
    server.setResponseBody(R"({"version": "1.9", "download": "https://example.org/velmora"})");
    KXAutoUpdateManager &m = manager(server.url());
    EXPECT_EQ(check(m, true).first, Outcome::UpToDate);
    EXPECT_EQ(m.answer(), nullptr);
    server.setStatus(500);
    EXPECT_EQ(check(m, true).first, Outcome::Unreachable);
    EXPECT_EQ(m.answer(), nullptr);
    server.setStatus(200);
    server.setResponseBody(R"({"version": "2.0", "download": "https://example.org/velmora"})");
    EXPECT_EQ(check(m, true).first, Outcome::Newer);
    EXPECT_NE(m.answer(), nullptr);
    // The daily checks run from the first one on.
    ASSERT_NE(m.automaticTimer(), nullptr);
    EXPECT_TRUE(m.automaticTimer()->isScheduled());
}

TEST_F(UpdateManagerTest, ADownloadAddressThatIsNoWebPageIsNeverOpened) {
    KXAutoUpdateManager &m = manager(server.url());
    for (const char *address :
         {"file:///usr/bin/xterm", "velmoraoffline://x", "ftp://example.org/a", "https://"}) {
        EXPECT_FALSE(m.openDownloadPage({QStringLiteral("9.0"), QUrl(QString::fromUtf8(address)), {}}))
            << address;
    }
    EXPECT_TRUE(opened.isEmpty());
    // A feed that names one is no feed at all: nothing is offered.
    server.setResponseBody(R"({"version": "9.0", "download": "file:///usr/bin/xterm"})");
    EXPECT_EQ(check(m, false).first, Outcome::Malformed);
    EXPECT_TRUE(opened.isEmpty());
}

} // namespace
} // namespace velmora
