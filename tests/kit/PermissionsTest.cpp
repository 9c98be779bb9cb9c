// The permissions monitor and its guidance window on the real X server, with the checks handed in and time
// moved by hand; and this desktop's own checks.
#include "foundation/timing/ManualClock.h"
#include "kit/permissions/KXPermissionBoxView.h"
#include "kit/permissions/KXPermissionItem.h"
#include "kit/permissions/KXPermissionManager.h"
#include "kit/permissions/KXPermissionViewController.h"
#include "kit/permissions/KXPermissionWindowController.h"
#include "support/FixedAppearance.h"
#include "support/ModalAnswerer.h"
#include "support/RecordingOpener.h"
#include "support/ServicesFile.h"
#include "support/TestHome.h"
#include "widgets/alert/AlertDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Kind = KXPermissionAuthType;

class Permissions : public ::testing::Test {
protected:
    void SetUp() override {
        manager = std::make_unique<KXPermissionManager>(
            KXPermissionDesktop{.accessibility = [this] { return check(Kind::Accessibility); },
                                .fullDiskAccess = [this] { return check(Kind::FullDiskAccess); },
                                .screenCapture = [this] { return check(Kind::ScreenCapture); },
                                .openSetting = [this](Kind kind) { opened << kind; }},
            clock);
        manager->setAllAuthPassedHandler([this] { ++passed; });
    }
    void TearDown() override {
        manager.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    bool check(Kind kind) {
        ++checks;
        return granted.value(kind, false);
    }
    /// The guidance window, when one is shown.
    [[nodiscard]] KXPermissionWindowController *shown() const {
        KXPermissionWindowController *window = manager->permissionWC();
        return window != nullptr && window->isVisible() ? window : nullptr;
    }
    void tick(int times = 1) {
        for (int i = 0; i < times; ++i) {
            clock.advance(1000);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static KXPermissionModel model(Kind kind) {
        return KXPermissionModel::modelWithAuthType(kind, QStringLiteral("To read your reply library"));
    }

    ManualClock clock;
    QHash<Kind, bool> granted{
        {Kind::Accessibility, true}, {Kind::FullDiskAccess, true}, {Kind::ScreenCapture, true}};
    int checks = 0;
    int passed = 0;
    QList<Kind> opened;
    std::unique_ptr<KXPermissionManager> manager;
};

TEST_F(Permissions, NothingMissingStopsTheMonitorAtItsFirstTick) {
    for (const QList<KXPermissionModel> &list :
         {QList<KXPermissionModel>{}, QList<KXPermissionModel>{model(Kind::Accessibility), model(Kind(7))}}) {
        manager->monitorPermissionAuthTypes(list);
        EXPECT_TRUE(manager->isMonitoring());
        tick();
        EXPECT_FALSE(manager->isMonitoring());
        EXPECT_EQ(manager->permissionWC(), nullptr);
    }
    EXPECT_EQ(passed, 0);
}

TEST_F(Permissions, TheWindowStaysUpWhileOneIsMissingAndGoesOnceItIsGranted) {
    granted[Kind::FullDiskAccess] = false;
    manager->monitorPermissionAuthTypes({model(Kind::Accessibility), model(Kind::FullDiskAccess)});
    clock.advance(999);
    EXPECT_EQ(manager->permissionWC(), nullptr);
    clock.advance(1);
    ASSERT_NE(shown(), nullptr);
    EXPECT_TRUE(shown()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(shown()->windowTitle(), QStringLiteral("Velmora Permissions"));

    // Closing it by hand does not end the monitor: the next tick brings it back.
    KXPermissionWindowController *window = shown();
    window->close();
    EXPECT_EQ(manager->permissionWC(), window);
    tick();
    EXPECT_EQ(shown(), window);

    // Another list while the window is up keeps its rows.
    manager->monitorPermissionAuthTypes({model(Kind::FullDiskAccess)});
    tick();
    EXPECT_EQ(window->permissionVc()->rows().size(), 2);

    granted[Kind::FullDiskAccess] = true;
    tick();
    EXPECT_EQ(manager->permissionWC(), nullptr);
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(manager->isMonitoring());
    tick(3);
    EXPECT_EQ(passed, 1);
}

TEST_F(Permissions, SpacedChecksShowTheWindowAtEveryThirdFailureAndKeepWatching) {
    granted[Kind::ScreenCapture] = false;
    manager->monitorPermissionAuthTypes({model(Kind::ScreenCapture)}, 2);
    tick(5);
    EXPECT_EQ(manager->permissionWC(), nullptr);
    tick();
    ASSERT_NE(shown(), nullptr);

    granted[Kind::ScreenCapture] = true;
    tick(2);
    EXPECT_EQ(manager->permissionWC(), nullptr);
    EXPECT_EQ(passed, 1);
    EXPECT_TRUE(manager->isMonitoring());

    // Lost again: the window is back at the third failed check.
    granted[Kind::ScreenCapture] = false;
    tick(5);
    EXPECT_EQ(manager->permissionWC(), nullptr);
    tick();
    EXPECT_NE(shown(), nullptr);
}

TEST_F(Permissions, SkippingClosesTheWindowAndStopsWithoutTheHandler) {
    granted[Kind::Accessibility] = false;
    manager->monitorPermissionAuthTypes({model(Kind::Accessibility)});
    tick();
    ASSERT_NE(shown(), nullptr);
    QTest::mouseClick(shown()->permissionVc()->skipBtn(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(manager->permissionWC(), nullptr);
    EXPECT_TRUE(manager->isSkipped());
    EXPECT_FALSE(manager->isMonitoring());
    EXPECT_EQ(passed, 0);
}

TEST_F(Permissions, AskingForOneAnswersFalseWhateverTheUserChooses) {
    granted[Kind::FullDiskAccess] = false;
    {
        test::ModalAnswerer answerer(QStringLiteral("Cancel"));
        for (const Kind kind : {Kind(0), Kind(4), Kind::Accessibility}) {
            EXPECT_TRUE(manager->checkPermissionAuthType(kind));
        }
        EXPECT_TRUE(answerer.questions().isEmpty());
        EXPECT_FALSE(manager->checkPermissionAuthType(Kind::FullDiskAccess));
        ASSERT_EQ(answerer.questions().size(), 1);
        EXPECT_EQ(
            answerer.questions().first().texts,
            (QStringList{QStringLiteral("Kind tips"),
                         QStringLiteral("Velmora needs to read files that other programs cannot reach.")}));
        EXPECT_EQ(answerer.questions().first().buttons,
                  (QStringList{QStringLiteral("To Authorize"), QStringLiteral("Cancel")}));
        EXPECT_TRUE(opened.isEmpty());
    }
    test::ModalAnswerer answerer(QStringLiteral("To Authorize"));
    EXPECT_FALSE(manager->checkPermissionAuthType(Kind::FullDiskAccess));
    EXPECT_EQ(opened, QList<Kind>{Kind::FullDiskAccess});
}

TEST_F(Permissions, RowsShowWhatIsGrantedAndTheirCheckBoxesOnlyOpenTheSetting) {
    KXPermissionWindowController window(*manager);
    KXPermissionViewController *content = window.permissionVc();
    int contentPassed = 0;
    content->setAllAuthPassedHandler([&] { ++contentPassed; });
    content->setAuthTypes({model(Kind::Accessibility), model(Kind::ScreenCapture)});
    window.show();
    const QList<KXPermissionItem *> rows = content->rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->checkBtn()->text(), QStringLiteral("Accessibility"));
    EXPECT_EQ(rows[0]->infoLabel()->text(), QStringLiteral("*To read your reply library"));
    EXPECT_FALSE(rows[0]->iconView()->pixmap().isNull());
    for (KXPermissionItem *row : rows) {
        EXPECT_TRUE(row->checkBtn()->isChecked());
        EXPECT_TRUE(row->authBtn()->isHidden());
    }
    content->refreshAllAuthState();
    EXPECT_EQ(contentPassed, 1);

    granted[Kind::ScreenCapture] = false;
    content->refreshAllAuthState();
    EXPECT_EQ(contentPassed, 1);
    EXPECT_FALSE(rows[1]->checkBtn()->isChecked());
    EXPECT_FALSE(rows[1]->authBtn()->isHidden());
    QTest::mouseClick(rows[1]->checkBtn(), Qt::LeftButton, {}, QPoint(6, rows[1]->checkBtn()->height() / 2));
    EXPECT_FALSE(rows[1]->checkBtn()->isChecked());
    QTest::mouseClick(rows[1]->authBtn(), Qt::LeftButton);
    EXPECT_EQ(opened, (QList<Kind>{Kind::ScreenCapture, Kind::ScreenCapture}));

    // A number that names no permission never passes, and keeps the window from reporting.
    granted[Kind::ScreenCapture] = true;
    content->setAuthTypes({model(Kind::Accessibility), model(Kind(9))});
    KXPermissionItem *foreign = content->rows().at(1);
    EXPECT_TRUE(foreign->checkBtn()->text().isEmpty());
    EXPECT_TRUE(foreign->iconView()->pixmap().isNull());
    EXPECT_FALSE(foreign->refreshStatus());
    content->refreshAllAuthState();
    EXPECT_EQ(contentPassed, 1);
    QTest::mouseClick(foreign->authBtn(), Qt::LeftButton);
    EXPECT_EQ(opened.size(), 2);

    content->setAuthTypes({});
    content->refreshAllAuthState();
    EXPECT_EQ(contentPassed, 2);
}

TEST_F(Permissions, TheWindowIsAsTallAsItsRows) {
    EXPECT_EQ(KXPermissionViewController::windowHeight(0), 205);
    EXPECT_EQ(KXPermissionViewController::boxHeight(0), 25);
    KXPermissionWindowController window(*manager);
    KXPermissionViewController *content = window.permissionVc();
    content->setAuthTypes({model(Kind::Accessibility), model(Kind::FullDiskAccess)});
    window.show();
    EXPECT_EQ(window.height(), 355);
    EXPECT_EQ(window.width(), 600);
    KXPermissionBoxView *box = content->box();
    EXPECT_EQ(box->height(), 175);
    EXPECT_EQ(box->x(), 40);
    EXPECT_EQ(box->width(), 520);
    EXPECT_EQ(box->y(), content->titleLabel()->geometry().bottom() + 1 + 20);
    EXPECT_EQ(content->titleLabel()->y(), 60);
    const QList<KXPermissionItem *> rows = content->rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->geometry(), QRect(30, 25, 460, 50));
    EXPECT_EQ(rows[1]->geometry(), QRect(30, 100, 460, 50));
    EXPECT_EQ(rows[0]->model().authType, Kind::Accessibility);

    // Without a tutorial link, Quit and Skip stay right-aligned under the panel.
    EXPECT_TRUE(content->lookBtn()->isHidden());
    EXPECT_EQ(content->skipBtn()->geometry().right(), box->geometry().right());
    EXPECT_EQ(content->quitBtn()->geometry().right() + 1, content->skipBtn()->x() - 10);
    EXPECT_EQ(content->skipBtn()->y(), box->geometry().bottom() + 1 + 10);
}

TEST_F(Permissions, TheTutorialButtonOpensTheLinkSetBeforeTheWindow) {
    test::RecordingOpener opener;
    manager->setTutorialLink(QStringLiteral("https://help.example/permissions"));
    KXPermissionWindowController window(*manager);
    window.show();
    KXPermissionViewController *content = window.permissionVc();
    ASSERT_FALSE(content->lookBtn()->isHidden());
    EXPECT_EQ(content->lookBtn()->x(), content->box()->x());
    manager->setTutorialLink(QString());
    EXPECT_FALSE(content->lookBtn()->isHidden());
    manager->setTutorialLink(QStringLiteral("https://help.example/permissions"));
    QTest::mouseClick(content->lookBtn(), Qt::LeftButton);
    EXPECT_EQ(opener.waitForOpened(1), QStringList{QStringLiteral("https://help.example/permissions")});
}

TEST_F(Permissions, ThePanelFollowsLightAndDark) {
    test::FixedAppearance desktop;
    KXPermissionWindowController window(*manager);
    window.show();
    KXPermissionBoxView *box = window.permissionVc()->box();
    EXPECT_EQ(box->currentFill(), KXPermissionBoxView::fillColor(false));
    desktop.setScheme(ColorScheme::Dark);
    EXPECT_EQ(box->currentFill(), KXPermissionBoxView::fillColor(true));
    EXPECT_EQ(KXPermissionBoxView::fillColor(true).name(QColor::HexArgb), QStringLiteral("#26000000"));
    EXPECT_EQ(KXPermissionBoxView::fillColor(false).name(QColor::HexArgb), QStringLiteral("#66ffffff"));
}

TEST(PermissionDesktop, ThisDesktopsChecksAndExplanations) {
    const KXPermissionDesktop desktop = KXPermissionDesktop::system();
    // The test server has XTEST and a readable screen.
    EXPECT_TRUE(desktop.accessibility());
    EXPECT_TRUE(desktop.screenCapture());

    const QString folder = test::freshFolder(QStringLiteral("protected"));
    QFile file(folder + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString setting = QString::fromLatin1(KXPermissionDesktop::kFullDiskFileSetting);
    test::writeServices({});
    EXPECT_FALSE(desktop.fullDiskAccess());
    test::writeServices({{setting, QStringLiteral("protected/notes.txt")}});
    EXPECT_TRUE(desktop.fullDiskAccess());
    test::writeServices({{setting, folder + QStringLiteral("/missing.txt")}});
    EXPECT_FALSE(desktop.fullDiskAccess());

    desktop.openSetting(Kind::FullDiskAccess);
    desktop.openSetting(Kind::FullDiskAccess);
    desktop.openSetting(Kind(5));
    QList<AlertDialog *> explanations;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<AlertDialog *>(widget); dialog && dialog->isVisible()) {
            explanations << dialog;
        }
    }
    ASSERT_EQ(explanations.size(), 1);
    QStringList texts;
    for (const QLabel *label : explanations.first()->findChildren<QLabel *>()) {
        texts << label->text();
    }
    EXPECT_TRUE(texts.join(QLatin1Char('\n')).contains(setting))
        << texts.join(QLatin1Char('\n')).toStdString();
    explanations.first()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    test::writeServices({});

    EXPECT_FALSE(KXPermissionItem::bundleImage(QStringLiteral("permission-folder.svg")).isNull());
    EXPECT_EQ(KXPermissionItem::bundleImage(QStringLiteral("permission-folder.svg"), 2).size(),
              QSize(40, 40));
    EXPECT_TRUE(KXPermissionItem::bundleImage(QStringLiteral("missing.svg")).isNull());
}

} // namespace
} // namespace velmora
