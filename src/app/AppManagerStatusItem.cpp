// The tray item and its menu.
#include "app/AppManager.h"
#include "foundation/localization/Localization.h"
#include "platform/input/KeyCodeTable.h"
#include "usage/AppCenter.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QSystemTrayIcon>

// Resources of a static library are registered by hand, outside any namespace.
static void initAppResources() {
    Q_INIT_RESOURCE(AppResources);
}

namespace velmora {

namespace {

/// The hot key as the menu shows it, from the text and the modifiers stored with it.
QKeySequence keyEquivalent(const std::optional<HotkeyModel> &hotKey) {
    if (!hotKey || !hotKey->keyString || hotKey->keyString->isEmpty()) {
        return {};
    }
    const QKeySequence key(hotKey->keyString->toUpper(), QKeySequence::PortableText);
    if (key.isEmpty()) {
        return {};
    }
    return QKeySequence(
        QKeyCombination(KeyCodeTable::qtModifiersForFlags(hotKey->modifierFlags), key[0].key()));
}

} // namespace

void AppManager::loadStatusItem() {
    if (!m_statusItem.isNull()) {
        m_statusItem->hide();
        delete m_statusItem;
    }
    if (!m_config.showStatusItem) {
        return;
    }
    initAppResources();
    // Without a tray on the desktop the item waits unseen, and shows when one starts.
    m_statusItem = new QSystemTrayIcon(QIcon(QStringLiteral(":/app/status_menu_icon.svg")), this);
    m_statusItem->setToolTip(QCoreApplication::applicationName());
    // A click on the item opens its menu, as a right-click does.
    connect(m_statusItem, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger && !m_statusMenu.isNull()) {
                    m_statusMenu->popup(QCursor::pos());
                }
            });
    resetStatusItemMenu();
    m_statusItem->show();
}

void AppManager::addMenuAction(const QString &title, void (AppManager::*action)()) {
    QAction *item = m_statusMenu->addAction(KXLocalizedString(title));
    connect(item, &QAction::triggered, this, action);
}

void AppManager::resetStatusItemMenu() {
    if (m_statusItem.isNull()) {
        return;
    }
    delete m_statusMenu;
    m_statusMenu = new QMenu();
    // The menu is a top-level widget: it goes with the controller.
    connect(this, &QObject::destroyed, m_statusMenu, &QObject::deleteLater);

    // Entries of windows that do not exist yet are left out.
    if (hasSettingWindow()) {
        addMenuAction(QStringLiteral("Setting"), &AppManager::menuShowSetting);
    }
    addMenuAction(QStringLiteral("Quick Reply"), &AppManager::menuShowShortcut);
    m_statusMenu->actions().constLast()->setShortcut(keyEquivalent(m_config.shortcutHotKey));
    if (hasSettingWindow()) {
        m_statusMenu->addSeparator();
        addMenuAction(QStringLiteral("Study tutorial"), &AppManager::showStudy);
        addMenuAction(QStringLiteral("Free Apps"), &AppManager::showApps);
        addMenuAction(QStringLiteral("Contact us"), &AppManager::contactUs);
    }
    if (m_providers.checkForUpdates) {
        m_statusMenu->addSeparator();
        addMenuAction(QStringLiteral("Check Update"), &AppManager::checkUpdate);
    }
    m_statusMenu->addSeparator();
    addMenuAction(QStringLiteral("Quit"), &AppManager::menuQuit);
    // Command-Q here is the desktop's own quit chord.
    m_statusMenu->actions().constLast()->setShortcut(QKeySequence::Quit);
    m_statusItem->setContextMenu(m_statusMenu);
}

void AppManager::menuShowSetting() {
    showSetting();
    AppCenter::trackEvent(QStringLiteral("菜单栏>点击设置"));
}

void AppManager::menuShowShortcut() {
    showShortcut();
    AppCenter::trackEvent(QStringLiteral("菜单栏>点击快捷回复"));
}

void AppManager::checkUpdate() {
    if (m_providers.checkForUpdates) {
        m_providers.checkForUpdates(false);
        AppCenter::trackEvent(QStringLiteral("菜单栏>点击检查更新"));
    }
}

void AppManager::menuQuit() {
    AppCenter::trackEvent(QStringLiteral("菜单栏>点击退出"));
    quit();
}

void AppManager::quit() {
    QCoreApplication::quit();
}

} // namespace velmora
