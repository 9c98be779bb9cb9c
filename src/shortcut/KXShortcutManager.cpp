#include "shortcut/KXShortcutManager.h"

#include "shortcut/KQSShortcutValidator.h"
#include "shortcut/KXShortcutViewLocalizedString.h"
#include "widgets/alert/Alert.h"

#include <QCoreApplication>
#include <QTimer>

namespace velmora {

KXShortcutManager &KXShortcutManager::share() {
    static KXShortcutManager manager;
    return manager;
}

KXShortcutManager::KXShortcutManager()
    : m_monitor(&KQSShortcutMonitor::sharedMonitor()), m_validator(&KQSShortcutValidator::sharedValidator()) {
}

bool KXShortcutManager::registerShortcut(const KQSShortcut &shortcut, KQSShortcutMonitor::Action action) {
    return m_monitor->registerShortcut(shortcut, std::move(action));
}
bool KXShortcutManager::isShortcutRegistered(const KQSShortcut &shortcut) const {
    return m_monitor->isShortcutRegistered(shortcut);
}
void KXShortcutManager::unregisterShortcut(const std::optional<KQSShortcut> &shortcut) {
    m_monitor->unregisterShortcut(shortcut);
}
void KXShortcutManager::unregisterAllShortcuts() {
    m_monitor->unregisterAllShortcuts();
}
void KXShortcutManager::pauseMonitorShortcut(const KQSShortcut &shortcut) {
    m_monitor->pauseMonitorShortcut(shortcut);
}
void KXShortcutManager::continueMonitorShortcut(const KQSShortcut &shortcut) {
    m_monitor->continueMonitorShortcut(shortcut);
}
void KXShortcutManager::pauseMonitorShortcuts(const QList<KQSShortcut> &shortcuts) {
    m_monitor->pauseMonitorShortcuts(shortcuts);
}
void KXShortcutManager::continueMonitorAllShortcuts() {
    m_monitor->continueMonitorAllShortcuts();
}

bool KXShortcutManager::isShortcutValidWithOptionModifier(const KQSShortcut &shortcut) const {
    return m_validator->isShortcutValidWithOptionModifier(shortcut);
}
bool KXShortcutManager::isShortcutsValidWithOptionModifier(const QList<KQSShortcut> &shortcuts) const {
    return m_validator->isShortcutsValidWithOptionModifier(shortcuts);
}
bool KXShortcutManager::isShortcutValid(const KQSShortcut &shortcut) const {
    return m_validator->isShortcutValid(shortcut);
}
bool KXShortcutManager::isShortcutAlreadyTakenInMenu(const KQSShortcut &shortcut, const QMenu *menu,
                                                     QString *explanation) const {
    return m_validator->isShortcutAlreadyTakenInMenu(shortcut, menu, explanation);
}
bool KXShortcutManager::isShortcutAlreadyTakenBySystem(const KQSShortcut &shortcut,
                                                       QString *explanation) const {
    return m_validator->isShortcutAlreadyTakenBySystem(shortcut, explanation);
}

void KXShortcutManager::showAuthAccessbilityAlertForOptionModifierWithClearHandler(
    const std::function<void()> &clearHandler) {
    const qint64 answer =
        Alert::showModal(KXShortcutViewLocalizedString(QStringLiteral("Kind tips")),
                         KXShortcutViewLocalizedString(QStringLiteral("Option Modifier Tips")), nullptr,
                         {KXShortcutViewLocalizedString(QStringLiteral("Auth Accessibility")),
                          KXShortcutViewLocalizedString(QStringLiteral("Clear Option Shortcuts"))});
    if (answer == 0) {
        // The permission is the X server's to give; once given, the program must start afresh to use it.
        QTimer::singleShot(1000, QCoreApplication::instance(), [] { QCoreApplication::quit(); });
    } else if (answer == 1 && clearHandler) {
        clearHandler();
    }
}

} // namespace velmora
