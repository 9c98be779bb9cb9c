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
#include "support/Photographer.h"

#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(PreferencesGallery, EveryPageLightAndDark) {
    test::Photographer camera;
    if (!camera.wanted()) {
        GTEST_SKIP() << "set VELMORA_GALLERY to a folder to take the pictures";
    }
    test::RecordingHost host;
    const test::TestReplyHost replyHost;
    SettingWC controller;
    controller.settingVc()->setBackupPage(new BackupViewController(), {});
    controller.showWindow(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controller.window(), 10000));
    KXShortcutView *recorder = controller.settingVc()->generalPage()->hotkeyView();
    const std::pair<qint64, const char *> pages[] = {{0, "preferences-general"},
                                                     {1, "preferences-backup"},
                                                     {2, "preferences-study"},
                                                     {3, "preferences-apps"},
                                                     {4, "preferences-contact"}};
    for (const auto &[index, name] : pages) {
        camera.photograph(name, [&, index = index] { controller.settingVc()->switchToIndex(index); });
    }
    // The recorder while it records, too: its title on the tinted bezel.
    camera.photograph("preferences-general-recording", [&] {
        controller.settingVc()->switchToIndex(0);
        recorder->setRecording(true);
    });
    recorder->setRecording(false);
}

} // namespace
} // namespace velmora
