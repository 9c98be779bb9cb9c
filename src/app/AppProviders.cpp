#include "app/AppProviders.h"

#include "account/centre/UserHeadView.h"
#include "account/login/AccountWindows.h"
#include "preferences/update/KXAutoUpdateManager.h"
#include "preferences/window/SettingVC.h"
#include "preferences/window/SettingWC.h"
#include "reply/backup/BackupViewController.h"
#include "reply/editor/ReplyGroupEditWindowController.h"
#include "reply/manager/ReplyWindowLinks.h"
#include "reply/picker/ReplyWindowController.h"

#include <QCoreApplication>
#include <QPointer>

namespace velmora {

namespace {

/// The reply library's quick-reply window, as the triggers see it.
class PickerWindow : public QuickReplyWindow {
public:
    // Its add and edit buttons lead to the reply editor and the reply manager.
    PickerWindow() { ReplyWindowLinks::link(m_controller.contentViewController()); }
    QWidget *window() override { return m_controller.window(); }
    void showWindow() override { m_controller.showWindow(); }
    void close() override { m_controller.close(); }

private:
    ReplyWindowController m_controller;
};

/// The login window and its kin, made on first use and gone with the event loop, as the preferences window
/// is.
AccountWindows &accountWindows() {
    static QPointer<AccountWindows> windows;
    if (windows.isNull()) {
        windows = new AccountWindows();
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, windows,
                         [w = windows.data()] { delete w; });
    }
    return *windows;
}

/// The preferences window, made on first use and kept for the life of the program.
SettingWC &settingWC() {
    static QPointer<SettingWC> controller;
    if (controller.isNull()) {
        // Widgets must go while the application still stands, so the window goes with the event loop rather
        // than with the application object.
        // The preferences window looks the account badge up by its type name.
        UserHeadView::registerType();
        controller = new SettingWC();
        auto *backup = new BackupViewController();
        controller->settingVc()->setBackupPage(backup, [backup] { backup->iCloudBackup(); });
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, controller,
                         [c = controller.data()] { delete c; });
    }
    return *controller;
}

/// The group editor, made on first use and kept for the life of the program.
ReplyGroupEditWindowController &replyGroupWC() {
    static QPointer<ReplyGroupEditWindowController> controller;
    if (controller.isNull()) {
        controller = new ReplyGroupEditWindowController();
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, controller,
                         [c = controller.data()] { delete c; });
    }
    return *controller;
}

} // namespace

AppManager::Providers programProviders() {
    AppManager::Providers providers;
    providers.replyWindow = [] { return std::make_unique<PickerWindow>(); };
    providers.showSetting = [](int page) { settingWC().showWindow(page); };
    providers.showReplyGroupManager = [] { replyGroupWC().showWindow(); };
    // The automatic backup reaches the Backup page through the window, which is made for it when needed.
    providers.iCloudBackup = [] { settingWC().settingVc()->iCloudBackup(); };
    providers.checkForUpdates = [](bool background) {
        KXAutoUpdateManager::share().checkForUpdatesWithBackground(background);
    };
    providers.showLogin = [](QWidget *window) { accountWindows().showLogin(window); };
    providers.showUserCenter = [](QWidget *view) {
        accountWindows().showUserCenter(AppManager::share(), view);
    };
    providers.clearUserWc = [] { accountWindows().clearUserWc(); };
    AccountWindows::installExpiryNotice();
    return providers;
}

} // namespace velmora
