#include "app/AppManager.h"

#include "account/service/AccountNotifications.h"
#include "account/service/AccountOperations.h"
#include "foundation/bookkeeping/ObjectNotifications.h"
#include "foundation/defaults/KXCUserDefaults.h"
#include "foundation/timing/Clock.h"
#include "foundation/timing/WeakTimer.h"
#include "platform/core/Notice.h"
#include "platform/input/EventMonitor.h"
#include "platform/workspace/Workspace.h"
#include "reply/store/KXCacheTools.h"
#include "shortcut/KQSShortcutMonitor.h"
#include "usage/AppCenter.h"

#include <QCoreApplication>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

namespace velmora {

AppManager &AppManager::share() {
    static QPointer<AppManager> manager;
    if (manager.isNull()) {
        manager = new AppManager(QCoreApplication::instance());
        ReplyHost::install(manager);
        AccountHost::setShare(manager);
        PreferencesHost::install(manager);
    }
    return *manager;
}

AppManager::AppManager(QObject *parent) : AppManager(Options(), parent) {}

AppManager::AppManager(Options options, QObject *parent)
    : QObject(parent), m_events(options.events ? options.events : &EventMonitor::shared()),
      m_shortcuts(options.shortcuts ? options.shortcuts : &KQSShortcutMonitor::sharedMonitor()),
      m_workspace(options.workspace ? *options.workspace : Workspace::shared()),
      m_clock(options.clock ? *options.clock : Clock::system()) {}

AppManager::~AppManager() {
    kvo(false);
    shutdown();
    if (ReplyHost::isInstalled() && &ReplyHost::share() == this) {
        ReplyHost::install(nullptr);
    }
    if (AccountHost::share() == this) {
        AccountHost::setShare(nullptr);
    }
    if (PreferencesHost::share() == this) {
        PreferencesHost::install(nullptr);
    }
}

void AppManager::setProviders(Providers providers) {
    m_providers = std::move(providers);
    resetStatusItemMenu();
}

void AppManager::load() {
    loadConfig();
    monitorMouseAndKeyboard();
    resetHotkey();
    loadStatusItem();
    addNotifications();
    refreshUserInfo();
    // Built while nothing else waits, so that the first showing has its rows at once; a library that cannot
    // be opened is said now rather than at the first hot key.
    QTimer::singleShot(0, this, [this] {
        replyWC();
        KXCacheTools &store = KXCacheTools::share();
        if (!store.isOpen()) {
            Notice::say(QStringLiteral("the reply library %1 cannot be opened, so no replies can be shown or "
                                       "saved.")
                            .arg(store.path()));
        }
    });
}

void AppManager::shutdown() {
    if (!m_shortcuts.isNull()) {
        m_shortcuts->unregisterAllShortcuts();
    }
    for (const MonitorToken token : std::as_const(m_monitorArr)) {
        if (!m_events.isNull()) {
            m_events->removeMonitor(token);
        }
    }
    m_monitorArr.clear();
    if (!m_statusItem.isNull()) {
        m_statusItem->hide();
        delete m_statusItem;
    }
    delete m_statusMenu;
}

// Settings.

void AppManager::changeConfig(const std::function<void(ConfigModel &)> &change) {
    change(m_config);
    if (m_observingConfig) {
        saveConfigToLocal();
    } else {
        Q_EMIT configChanged();
    }
}

void AppManager::loadConfig() {
    QString why;
    if (std::optional<ConfigModel> stored = ConfigModel::stored(&why)) {
        m_config = *stored;
    } else {
        m_config = ConfigModel::defaultConfig();
        if (KXCUserDefaults::share().objectForKey(ConfigModel::kDefaultsKey).isValid()) {
            // Kept as it is: the user may still want it back from a backup, and the next change replaces it.
            Notice::say(
                QStringLiteral("the stored settings cannot be read (%1); the defaults are used.").arg(why));
        } else {
            saveConfigToLocal();
        }
    }
    kvo(true);
}

void AppManager::reloadConfig() {
    const bool showedStatusItem = m_config.showStatusItem;
    kvo(false);
    loadConfig();
    resetHotkey();
    if (m_config.showStatusItem != showedStatusItem) {
        loadStatusItem();
    }
    // A restored record may switch the automatic backup on or off; a timer left running would go on
    // overwriting the cloud copy.
    autoCloudBackup();
}

void AppManager::resetConfig() {
    m_config = ConfigModel::defaultConfig();
    saveConfigToLocal();
}

void AppManager::saveConfigToLocal() {
    m_config.store();
    Q_EMIT configChanged();
}

// Windows.

void AppManager::showSetting() {
    if (m_providers.showSetting) {
        m_providers.showSetting(0);
    }
}

void AppManager::showMainWindow() {
    if (hasSettingWindow()) {
        showSetting();
    } else {
        showShortcut();
    }
}

void AppManager::showStudy() {
    if (m_providers.showSetting) {
        m_providers.showSetting(2);
        AppCenter::trackEvent(QStringLiteral("菜单栏>点击学习教程"));
    }
}

void AppManager::showApps() {
    if (m_providers.showSetting) {
        m_providers.showSetting(3);
        AppCenter::trackEvent(QStringLiteral("菜单栏>点击免费apps"));
    }
}

void AppManager::contactUs() {
    if (m_providers.showSetting) {
        m_providers.showSetting(4);
        AppCenter::trackEvent(QStringLiteral("菜单栏>点击联系我们"));
    }
}

void AppManager::showReplyGroupManager() {
    if (m_providers.showReplyGroupManager) {
        m_providers.showReplyGroupManager();
    }
}

// Cloud backup and sign-out.

void AppManager::addNotifications() {
    addNotificationName(this, kAutoCloudBackupChanged, [this](const Notification &) { autoCloudBackup(); });
    addNotificationName(this, AccountNotifications::kLogout,
                        [this](const Notification &) { setUserInfo(std::nullopt); });
    autoCloudBackup();
}

// Account.

void AppManager::setUserInfo(const std::optional<UserInfo> &userInfo) {
    m_userInfo = userInfo;
    postNotification(this, AccountNotifications::kUserInfoUpdate);
}

void AppManager::refreshUserInfo() {
    // Returns at once: the stored sign-in and the record arrive later.
    AccountOperations::refreshUserInfo(*this, this);
}

void AppManager::clearUserWc() {
    if (m_providers.clearUserWc) {
        m_providers.clearUserWc();
    }
}

void AppManager::showUserCenter(QWidget *view) {
    if (m_providers.showUserCenter) {
        m_providers.showUserCenter(view);
    }
}

void AppManager::showLogin(QWidget *window) {
    if (m_providers.showLogin) {
        m_providers.showLogin(window);
    }
}

void AppManager::autoCloudBackup() {
    if (!m_config.autoCloud) {
        if (!m_autoCloudTimer.isNull()) {
            m_autoCloudTimer->invalidate();
        }
        m_autoCloudTimer = nullptr;
        return;
    }
    if (!m_autoCloudTimer.isNull() && m_autoCloudTimer->isValid()) {
        return;
    }
    m_autoCloudTimer = new WeakTimer(
        kAutoCloudInterval, this, true,
        [this](WeakTimer &) {
            if (m_providers.iCloudBackup) {
                m_providers.iCloudBackup();
            }
        },
        {}, m_clock);
    m_autoCloudTimer->schedule();
}

} // namespace velmora
