// The Backup page light and dark, signed out and with a copy in the cloud folder, photographed from the X
// server for a person to look at. Runs only when VELMORA_GALLERY names a folder for the pictures.
#include "ExchangeFixture.h"
#include "TestReplyHost.h"
#include "platform/cloud/CloudContainer.h"
#include "reply/backup/BackupViewController.h"
#include "reply/backup/PageHud.h"
#include "reply/exchange/BackupEngine.h"
#include "reply/exchange/CloudCopy.h"
#include "reply/exchange/CloudSync.h"
#include "support/Photographer.h"
#include "support/Windows.h"
#include "widgets/hud/KXHud.h"
#include "widgets/view/ViewAppearance.h"

#include <QDir>
#include <QVBoxLayout>

namespace velmora::test {
namespace {

TEST(Gallery, TheBackupPage) {
    Photographer camera;
    if (!camera.wanted()) {
        GTEST_SKIP() << "set VELMORA_GALLERY to a folder to take the pictures";
    }
    LibraryHome home;
    home.fill();
    TestReplyHost host;
    BackupEngine engine{home.library()};
    CloudSync sync{engine, &CloudContainer::fromServices};
    QWidget window;
    window.setWindowTitle(QStringLiteral("Backup"));
    // The size and ground of the preferences window's page area.
    window.setGeometry(60, 60, 710, 580);
    setBgColor(&window, ThemeColor(QColor(248, 249, 252), QColor(24, 26, 40)));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new BackupViewController(engine, sync, &window);
    layout->addWidget(page);
    ASSERT_TRUE(showAndWait(window));
    camera.photograph("backup-signed-out");

    const QString root = home.folder(QStringLiteral("Cloud"));
    ASSERT_TRUE(CloudContainer::chooseFolder(root));
    const QString documents = CloudContainer(root).documentsPath();
    ASSERT_TRUE(CloudCopy::upload(home.library(), documents, QStringLiteral("2024-03-09 14:05:59")).success);
    host.settings.autoCloud = true;
    page->hide();
    page->show();
    camera.photograph("backup-signed-in");
    camera.photograph("backup-error", [&] {
        KXHud::hideHUDForWindow(&window);
        PageHud::show(&window, PageHud::Kind::Error, QStringLiteral("Cloud folder sync failed"));
    });
}

} // namespace
} // namespace velmora::test
