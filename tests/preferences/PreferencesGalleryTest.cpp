// Every page of the preferences window, the Backup page too, light and dark, photographed from the X server
// for a person to look at. Runs only when VELMORA_GALLERY names a folder for the pictures.
#include "RecordingHost.h"
#include "preferences/pages/GeneralViewController.h"
#include "preferences/window/RoundedWindow.h"
#include "preferences/window/SettingVC.h"
#include "preferences/window/SettingWC.h"
#include "reply/TestReplyHost.h"
#include "reply/backup/BackupViewController.h"
#include "shortcut/KXShortcutView.h"
#include "widgets/appearance/AppearanceSource.h"
#include "widgets/appearance/WidgetTheme.h"

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(PreferencesGallery, EveryPageLightAndDark) {
    const QString folder = qEnvironmentVariable("VELMORA_GALLERY");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "set VELMORA_GALLERY to a folder to take the pictures";
    }
    auto owned = std::make_unique<FixedAppearanceSource>(ColorScheme::Light);
    FixedAppearanceSource *desktop = owned.get();
    WidgetTheme::share().setSource(std::move(owned));
    test::RecordingHost host;
    const test::TestReplyHost replyHost;
    SettingWC controller;
    controller.settingVc()->setBackupPage(new BackupViewController(), {});
    controller.showWindow(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller.window(), 10000));
    const std::pair<qint64, const char *> pages[] = {
        {0, "general"}, {1, "backup"}, {2, "study"}, {3, "apps"}, {4, "contact"}};
    const auto shoot = [&folder](const QString &name, const char *look) {
        QTest::qWait(400);
        const QString file =
            QStringLiteral("%1/preferences-%2-%3.png").arg(folder, name, QLatin1String(look));
        EXPECT_EQ(QProcess::execute(QStringLiteral("import"),
                                    {QStringLiteral("-window"), QStringLiteral("root"), file}),
                  0);
    };
    KXShortcutView *recorder = controller.settingVc()->generalPage()->hotkeyView();
    for (const auto &[index, name] : pages) {
        for (const auto &[scheme, look] :
             {std::pair{ColorScheme::Light, "light"}, std::pair{ColorScheme::Dark, "dark"}}) {
            desktop->setScheme(scheme);
            controller.settingVc()->switchToIndex(index);
            shoot(QLatin1String(name), look);
            if (index == 0) {
                // The recorder while it records, too: its title on the tinted bezel.
                recorder->setRecording(true);
                shoot(QStringLiteral("general-recording"), look);
                recorder->setRecording(false);
            }
        }
    }
    WidgetTheme::share().setSource(std::make_unique<DesktopAppearanceSource>());
}

} // namespace
} // namespace velmora
