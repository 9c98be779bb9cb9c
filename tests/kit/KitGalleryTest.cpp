// Pictures of the kit's windows, light and dark, for a person to look at: set VELMORA_GALLERY to a folder.
#include "kit/permissions/KXPermissionManager.h"
#include "kit/permissions/KXPermissionViewController.h"
#include "kit/permissions/KXPermissionWindowController.h"
#include "kit/update/KXUpdateManager.h"
#include "kit/update/KXUpdateViewController.h"
#include "kit/update/KXUpdateWindowController.h"
#include "platform/defaults/DefaultsStore.h"
#include "support/Photographs.h"
#include "support/TestHome.h"
#include "support/Windows.h"
#include "widgets/appearance/AppearanceSource.h"
#include "widgets/appearance/WidgetTheme.h"

#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(KitGallery, PermissionAndUpdateWindowsLightAndDark) {
    const QString folder = qEnvironmentVariable("VELMORA_GALLERY");
    if (folder.isEmpty()) {
        GTEST_SKIP() << "set VELMORA_GALLERY to a folder to take the pictures";
    }
    auto owned = std::make_unique<FixedAppearanceSource>(ColorScheme::Light);
    FixedAppearanceSource *desktop = owned.get();
    WidgetTheme::share().setSource(std::move(owned));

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
        test::photographLightAndDark(folder, "permissions", *desktop);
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
        test::photographLightAndDark(folder, "update", *desktop);
        window->close();
    }
    WidgetTheme::share().setSource(std::make_unique<DesktopAppearanceSource>());
}

} // namespace
} // namespace velmora
