// The store update checker against a lookup service on loopback: newer, equal, skipped and malformed answers,
// the window they bring, and what its buttons do.
#include "kit/update/KXUpdateManager.h"
#include "kit/update/KXUpdateViewController.h"
#include "kit/update/KXUpdateWindowController.h"
#include "platform/defaults/DefaultsStore.h"
#include "support/LoopbackHttpServer.h"
#include "support/ModalAnswerer.h"
#include "support/RecordingOpener.h"
#include "support/ServicesFile.h"
#include "support/TestHome.h"
#include "support/Windows.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace velmora {
namespace {

QByteArray lookupAnswer(const QString &version, const std::optional<QString> &notes = std::nullopt) {
    QByteArray result = R"({"version":")" + version.toUtf8() + '"';
    if (notes) {
        result += R"(,"releaseNotes":")" + notes->toUtf8() + '"';
    }
    return R"({"resultCount":1,"results":[)" + result + "}]}";
}

QList<KXUpdateWindowController *> openWindows() {
    QList<KXUpdateWindowController *> windows;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<KXUpdateWindowController *>(widget); window && window->isVisible()) {
            windows << window;
        }
    }
    return windows;
}

void closeWindows() {
    for (KXUpdateWindowController *window : openWindows()) {
        window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class UpdateChecker : public ::testing::Test {
protected:
    void SetUp() override {
        test::writeServices({{KXUpdateManager::kLookupSetting, server.url(QStringLiteral("/")).toString()},
                             {KXUpdateManager::kSiteSetting, QStringLiteral("https://store.example/")}});
        // A file of its own for each test: the store of a file is shared within the process.
        defaults = std::make_shared<DefaultsStore>(test::freshFolder(QStringLiteral("update")) +
                                                   QStringLiteral("/defaults.plist"));
        manager = std::make_unique<KXUpdateManager>(QStringLiteral("1.9"), defaults);
        manager->setAppID(QStringLiteral("1234"));
    }
    void TearDown() override {
        closeWindows();
        test::writeServices({});
    }

    /// One check answered with `body`; false when it did not finish.
    bool check(const QByteArray &body, bool prompt) {
        server.setResponseBody(body);
        QSignalSpy finished(manager.get(), &KXUpdateManager::checkFinished);
        manager->checkForUpdatesWithPrompt(prompt);
        return finished.wait(10000);
    }

    test::LoopbackHttpServer server;
    std::shared_ptr<DefaultsStore> defaults;
    std::unique_ptr<KXUpdateManager> manager;
};

TEST_F(UpdateChecker, NewerEqualAndMalformedAnswers) {
    struct Case {
        const char *what;
        QByteArray body;
        bool prompt;
        bool window;
        bool alert;
    };
    const Case cases[] = {
        {"newer by number", lookupAnswer(QStringLiteral("1.10"), QStringLiteral("Faster")), false, true,
         false},
        {"equal, asked", lookupAnswer(QStringLiteral("1.9")), true, false, true},
        {"equal, in the background", lookupAnswer(QStringLiteral("1.9")), false, false, false},
        {"older, asked", lookupAnswer(QStringLiteral("1.8.9")), true, false, true},
        {"no result, asked", R"({"resultCount":0,"results":[]})", true, false, false},
        {"not JSON", "<html>busy</html>", true, false, false},
        {"a list", "[1,2]", true, false, false},
        {"no version", R"({"resultCount":1,"results":[{"releaseNotes":"x"}]})", true, false, false},
        {"count as text", R"({"resultCount":"1","results":[{"version":"2.0"}]})", true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        test::ModalAnswerer answerer(QStringLiteral("Sure"));
        ASSERT_TRUE(check(c.body, c.prompt));
        EXPECT_EQ(openWindows().size(), c.window ? 1 : 0);
        ASSERT_EQ(answerer.questions().size(), c.alert ? 1 : 0);
        if (c.alert) {
            EXPECT_EQ(answerer.questions().first().texts,
                      (QStringList{QStringLiteral("Kind tips"), QStringLiteral("1.9 Latest version")}));
            EXPECT_EQ(answerer.questions().first().buttons, QStringList{QStringLiteral("Sure")});
        }
        closeWindows();
    }

    // The request names the application, the entity and the country.
    ASSERT_FALSE(server.requests().isEmpty());
    const QUrl asked(QString::fromUtf8(server.requests().first().path));
    EXPECT_EQ(asked.path(), QStringLiteral("/lookup"));
    const QUrlQuery query(asked);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("id")), QStringLiteral("1234"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("entity")), QStringLiteral("desktopSoftware"));
    EXPECT_TRUE(query.hasQueryItem(QStringLiteral("country")));
}

TEST_F(UpdateChecker, ASkippedVersionStaysQuietUntilANewerOneComes) {
    ASSERT_TRUE(check(lookupAnswer(QStringLiteral("2.1"), QStringLiteral("Notes")), false));
    ASSERT_EQ(openWindows().size(), 1);
    KXUpdateWindowController *window = openWindows().first();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("New version found : 2.1"));
    ASSERT_TRUE(window->vc()->skipBtn()->isVisible());
    QTest::mouseClick(window->vc()->skipBtn(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(openWindows().isEmpty());
    EXPECT_EQ(DefaultsStore(defaults->path()).string(KXUpdateManager::kSkipVersionKey),
              QStringLiteral("2.1"));

    ASSERT_TRUE(check(lookupAnswer(QStringLiteral("2.1")), true));
    EXPECT_TRUE(openWindows().isEmpty());
    ASSERT_TRUE(check(lookupAnswer(QStringLiteral("2.2")), false));
    EXPECT_EQ(openWindows().size(), 1);

    closeWindows();
    manager->setSkipEnable(false);
    ASSERT_TRUE(check(lookupAnswer(QStringLiteral("2.3")), false));
    ASSERT_EQ(openWindows().size(), 1);
    EXPECT_FALSE(openWindows().first()->vc()->skipBtn()->isVisible());
}

TEST_F(UpdateChecker, UpdateOpensTheStorePageAndCancelOnlyCloses) {
    test::RecordingOpener opener;
    ASSERT_TRUE(check(lookupAnswer(QStringLiteral("2.0")), false));
    ASSERT_EQ(openWindows().size(), 1);
    QTest::mouseClick(openWindows().first()->vc()->cancelBtn(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(openWindows().isEmpty());

    ASSERT_TRUE(check(lookupAnswer(QStringLiteral("2.0")), false));
    ASSERT_EQ(openWindows().size(), 1);
    QTest::mouseClick(openWindows().first()->vc()->updateBtn(), Qt::LeftButton);
    EXPECT_EQ(opener.waitForOpened(1), QStringList{QStringLiteral("https://store.example/cn/app/id1234")});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(openWindows().isEmpty());
    EXPECT_FALSE(defaults->string(KXUpdateManager::kSkipVersionKey).has_value());
}

TEST_F(UpdateChecker, TheWindowFitsItsNotesAndShowsThemAsPlainText) {
    const QString notes =
        QStringLiteral("<b>Bold?</b> No: plain. ") + QStringLiteral("A longer line. ").repeated(40);
    ASSERT_TRUE(check(lookupAnswer(QStringLiteral("3.0"), notes), false));
    ASSERT_EQ(openWindows().size(), 1);
    KXUpdateWindowController *window = openWindows().first();
    KXUpdateViewController *vc = window->vc();
    EXPECT_EQ(vc->infoView()->toPlainText(), notes);
    EXPECT_EQ(vc->infoView()->width(), 460);
    EXPECT_GT(vc->infoView()->height(), 3 * vc->infoView()->fontMetrics().height());
    EXPECT_EQ(window->width(), 500);
    EXPECT_EQ(window->height(), vc->infoView()->height() + 100);
    // Buttons along the bottom, the notes above them.
    EXPECT_EQ(vc->updateBtn()->geometry().right() + 1, vc->width() - 20);
    EXPECT_EQ(vc->cancelBtn()->geometry().right() + 1, vc->updateBtn()->x() - 5);
    EXPECT_EQ(vc->skipBtn()->x(), 20);
    EXPECT_EQ(vc->updateBtn()->geometry().bottom() + 1, vc->height() - 10);
    EXPECT_EQ(vc->scrollView()->geometry().bottom() + 1, vc->updateBtn()->y() - 10);
    closeWindows();

    ASSERT_TRUE(check(lookupAnswer(QStringLiteral("3.0")), false));
    ASSERT_EQ(openWindows().size(), 1);
    EXPECT_TRUE(openWindows().first()->vc()->infoView()->toPlainText().isEmpty());
}

TEST_F(UpdateChecker, WithoutAnAddressOrAnIdentifierNothingIsAsked) {
    test::writeServices({{KXUpdateManager::kSiteSetting, QStringLiteral("https://store.example/")}});
    manager->checkForUpdatesWithPrompt(true);
    manager->setAppID(QString());
    test::writeServices({{KXUpdateManager::kLookupSetting, server.url(QStringLiteral("/")).toString()}});
    manager->checkForUpdatesWithPrompt(true);
    EXPECT_FALSE(manager->appUpdateUrl().has_value());
    EXPECT_FALSE(manager->appStoreUrl().has_value());
    QTest::qWait(300); // kept fixed: what is shown is that no request comes
    EXPECT_TRUE(server.requests().isEmpty());

    // An identifier is one query value, whatever it holds.
    manager->setAppID(QStringLiteral("1&country=xx"));
    const QUrlQuery query(*manager->appUpdateUrl());
    EXPECT_EQ(query.queryItemValue(QStringLiteral("id")), QStringLiteral("1&country=xx"));
    EXPECT_EQ(query.allQueryItemValues(QStringLiteral("country")).size(), 1);
}

} // namespace
} // namespace velmora
