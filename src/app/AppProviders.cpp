#include "app/AppProviders.h"

#include "preferences/update/KXAutoUpdateManager.h"
#include "preferences/window/SettingVC.h"
#include "preferences/window/SettingWC.h"

#include <QCoreApplication>
#include <QPointer>

namespace velmora {

namespace {

/// The preferences window, made on first use and kept for the life of the program.
SettingWC &settingWC() {
    static QPointer<SettingWC> controller;
    if (controller.isNull()) {
        // Widgets must go while the application still stands, so the window goes with the event loop rather
        // than with the application object.
        controller = new SettingWC();
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, controller,
                         [c = controller.data()] { delete c; });
    }
    return *controller;
}

} // namespace

AppManager::Providers programProviders() {
    AppManager::Providers providers;
    providers.showSetting = [](int page) { settingWC().showWindow(page); };
    // The automatic backup reaches the Backup page through the window, which is made for it when needed.
    providers.iCloudBackup = [] { settingWC().settingVc()->iCloudBackup(); };
    providers.checkForUpdates = [](bool background) {
        KXAutoUpdateManager::share().checkForUpdatesWithBackground(background);
    };
    return providers;
}

} // namespace velmora
