#include "widgets/language/KXLanguage.h"

#include "foundation/defaults/KXCUserDefaults.h"
#include "foundation/localization/Localization.h"
#include "foundation/process/AppRelaunch.h"
#include "platform/defaults/DefaultsStore.h"
#include "support/FixedLanguage.h"
#include "support/TestHome.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct SeenQuestion {
    QString text;
    QString informativeText;
    QStringList buttons;
};

// Answers the next modal question with the button of that title, and tells what it showed.
std::shared_ptr<SeenQuestion> answerNextQuestion(const QString &button) {
    auto seen = std::make_shared<SeenQuestion>();
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, seen, button] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            return;
        }
        poll->deleteLater();
        seen->text = box->text();
        seen->informativeText = box->informativeText();
        // In the order they stand in the box, left to right.
        QList<QAbstractButton *> buttons = box->buttons();
        std::sort(buttons.begin(), buttons.end(), [](QAbstractButton *a, QAbstractButton *b) {
            return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
        });
        for (QAbstractButton *candidate : buttons) {
            seen->buttons << candidate->text();
        }
        for (QAbstractButton *candidate : buttons) {
            if (candidate->text() == button) {
                QTest::mouseClick(candidate, Qt::LeftButton);
            }
        }
    });
    poll->start(20);
    return seen;
}

TEST(KXLanguage, ListsTenLanguagesAndTellsTheOneInForce) {
    const test::FixedLanguage language(QStringLiteral("en"));
    const QList<KXLanguageModel> languages = KXLanguage::allLanguages();
    ASSERT_EQ(languages.size(), 10);
    for (KXLanguageType type = 0; type < 10; ++type) {
        EXPECT_EQ(languages[type].type(), type);
    }
    EXPECT_EQ(KXLanguage::getCurrentLanguageType(), 3);
    Localization::load(QStringLiteral("pt-PT"));
    EXPECT_EQ(KXLanguage::getCurrentLanguageType(), 8);
}

std::optional<PlistValue::Array> storedLanguages() {
    // A store of its own reads the file itself: the choice must be on disk, not only in memory.
    DefaultsStore file(DefaultsStore::standard()->path());
    return file.array(QStringLiteral("AppleLanguages"));
}

TEST(KXLanguage, AChoiceIsStoredBeforeTheRestartQuestion) {
    const test::FixedLanguage language(QStringLiteral("en"));
    KXCUserDefaults::share().removeObjectForKey(QStringLiteral("AppleLanguages"));

    // The language in force: nothing is written, nothing runs, nothing is asked.
    bool completed = false;
    KXLanguage::setAppLanguage(KXLanguageModel::languageWithType(8), 8, [&] { completed = true; });
    EXPECT_FALSE(completed);
    EXPECT_EQ(storedLanguages(), std::nullopt);

    const auto seen = answerNextQuestion(QStringLiteral("Cancel"));
    bool storedWhenCompleted = false;
    KXLanguage::setAppLanguage(KXLanguageModel::languageWithType(8), 0, [&] {
        completed = true;
        storedWhenCompleted = storedLanguages() == PlistValue::Array{PlistValue(QStringLiteral("pt-PT"))};
        EXPECT_TRUE(seen->buttons.isEmpty()) << "the question came before the completion";
    });
    EXPECT_TRUE(completed);
    EXPECT_TRUE(storedWhenCompleted);
    EXPECT_EQ(seen->buttons.size(), 2);
    // Declined: the choice stays for the next start, and this run keeps its language.
    EXPECT_EQ(storedLanguages(), PlistValue::Array{PlistValue(QStringLiteral("pt-PT"))});
    EXPECT_EQ(KXLanguage::getCurrentLanguageType(), 3);

    // Following the system removes the entry; a type without a language writes none either.
    KXLanguage::setAppLanguageWithType(0, false);
    EXPECT_EQ(storedLanguages(), std::nullopt);
    KXLanguage::setAppLanguageWithType(5, false);
    EXPECT_EQ(storedLanguages(), PlistValue::Array{PlistValue(QStringLiteral("ko"))});
    KXLanguage::setAppLanguageWithType(42, false);
    EXPECT_EQ(storedLanguages(), std::nullopt);
    EXPECT_FALSE(AppRelaunch::isRequested());
}

TEST(KXLanguage, TheRestartQuestionCanBeDeclined) {
    const test::FixedLanguage language(QStringLiteral("en"));
    const auto seen = answerNextQuestion(QStringLiteral("Cancel"));
    EXPECT_FALSE(KXLanguage::restartApp());
    EXPECT_EQ(seen->text, QStringLiteral("Kind tips"));
    EXPECT_TRUE(seen->informativeText.contains(QStringLiteral("restart"), Qt::CaseInsensitive));
    EXPECT_EQ(seen->buttons, (QStringList{QStringLiteral("Restart"), QStringLiteral("Cancel")}));
    EXPECT_FALSE(AppRelaunch::isRequested());
}

// Restarting ends the event loops; the new instance starts only when the program's main asks for it.
TEST(KXLanguage, RestartingEndsTheEventLoopsAndStartsTheNewInstanceAfterwards) {
    const test::FixedLanguage language(QStringLiteral("de"));
    const auto seen = answerNextQuestion(QStringLiteral("Neu starten"));
    QEventLoop running;
    bool restarting = false;
    QTimer::singleShot(0, &running, [&] { restarting = KXLanguage::restartApp(); });
    QTimer::singleShot(10000, &running, [&] { running.exit(99); });
    EXPECT_EQ(running.exec(), 0);
    EXPECT_TRUE(restarting);
    EXPECT_EQ(seen->buttons, (QStringList{QStringLiteral("Neu starten"), QStringLiteral("Abbrechen")}));
    EXPECT_TRUE(AppRelaunch::isRequested());

    // Our own executable here is the test program, so the test names another: no shell is involved, and the
    // argument reaches it as one word.
    const QString marker =
        test::freshFolder(QStringLiteral("relaunch")) + QStringLiteral("/started; not a command");
    AppRelaunch::request(QStringLiteral("/usr/bin/touch"), {marker});
    EXPECT_TRUE(AppRelaunch::startRequested());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, 10000));
    EXPECT_FALSE(AppRelaunch::isRequested());
    EXPECT_FALSE(AppRelaunch::startRequested());
}

} // namespace
} // namespace velmora
