#include "app/AppDelegate.h"

#include "app/AppManager.h"
#include "usage/AppCenter.h"

namespace velmora {

AppDelegate::AppDelegate(AppManager &manager, QObject *parent) : QObject(parent), m_manager(manager) {}

void AppDelegate::applicationDidFinishLaunching() {
    AppCenter::start();
    m_manager.load();
    if (m_manager.providers().checkForUpdates) {
        m_manager.providers().checkForUpdates(true);
    }
    if (!m_isOpenUrls) {
        m_manager.showMainWindow();
    }
}

bool AppDelegate::applicationShouldHandleReopen(bool) {
    m_manager.showMainWindow();
    return true;
}

void AppDelegate::openURLs(const QList<QUrl> &) {
    m_isOpenUrls = true;
}

} // namespace velmora
