// Pictures of the kit's windows, light and dark, for a person to look at: set VELMORA_GALLERY to a folder.
#include "kit/permissions/KXPermissionManager.h"
#include "kit/permissions/KXPermissionViewController.h"
#include "kit/permissions/KXPermissionWindowController.h"
#include "kit/update/KXUpdateManager.h"
#include "kit/update/KXUpdateViewController.h"
#include "kit/update/KXUpdateWindowController.h"
#include "platform/defaults/DefaultsStore.h"
#include "support/Photographer.h"
#include "support/TestHome.h"
#include "support/Windows.h"

#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(KitGallery, PermissionAndUpdateWindowsLightAndDark) {
    test::Photographer camera;
    if (!camera.wanted()) {
        GTEST_SKIP() << "set VELMORA_GALLERY to a folder to take the pictures";
    }

    {
        KXPermissionManager manager(KXPermissionDesktop{.accessibility = [] { return true; },
                                                        .fullDiskAccess = [] { return false; },
                                                        .screenCapture = [] { return false; },
                                                        .openSetting = {}});
        manager.setTutorialLink(QStringLiteral("https://help.example/permissions"));
        KXPermissionWindowController window(manager);
        window.permissionVc()->setAuthTypes(
            {{KXPermissionAuthType::Accessibility,
              QStringLiteral("To type the reply you choose into other programs")},
             {KXPermissionAuthType::FullDiskAccess, QStringLiteral("To attach files from every folder")},
             {KXPermissionAuthType::ScreenCapture,
              QStringLiteral("To find the window you are replying in")}});
        ASSERT_TRUE(test::showAndWait(window));
        camera.photograph("permissions");
    }
    {
        KXUpdateManager manager(QStringLiteral("1.0.0"),
                                std::make_shared<DefaultsStore>(test::freshFolder(QStringLiteral("gallery")) +
                                                                QStringLiteral("/defaults.plist")));
        auto *window = new KXUpdateWindowController(manager);
        window->showNewVersion(
            QStringLiteral("1.2.0"),
            QStringLiteral("What is new:\n• Replies open faster.\n• Groups can be dragged into a "
                           "new order.\n• Pictures keep their size when pasted into chats."),
            true);
        ASSERT_TRUE(test::showAndWait(*window));
        camera.photograph("update");
        window->close();
    }
}

} // namespace
} // namespace velmora
