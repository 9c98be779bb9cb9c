#pragma once

#include "shortcut/KQSShortcut.h"
#include "shortcut/KQSShortcutMonitor.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QMenu;

namespace velmora {

class KQSShortcutValidator;

/// One door to the program's hot-key registry and validator, for the recorders: every call goes on unchanged
/// to the shared monitor or the shared validator.
class KXShortcutManager {
public:
    static KXShortcutManager &share();

    [[nodiscard]] KQSShortcutMonitor &shortcutMonitor() const { return *m_monitor; }
    [[nodiscard]] KQSShortcutValidator &shortcutValidator() const { return *m_validator; }

    bool registerShortcut(const KQSShortcut &shortcut, KQSShortcutMonitor::Action action);
    [[nodiscard]] bool isShortcutRegistered(const KQSShortcut &shortcut) const;
    void unregisterShortcut(const std::optional<KQSShortcut> &shortcut);
    void unregisterAllShortcuts();
    void pauseMonitorShortcut(const KQSShortcut &shortcut);
    void continueMonitorShortcut(const KQSShortcut &shortcut);
    void pauseMonitorShortcuts(const QList<KQSShortcut> &shortcuts);
    void continueMonitorAllShortcuts();

    [[nodiscard]] bool isShortcutValidWithOptionModifier(const KQSShortcut &shortcut) const;
    [[nodiscard]] bool isShortcutsValidWithOptionModifier(const QList<KQSShortcut> &shortcuts) const;
    [[nodiscard]] bool isShortcutValid(const KQSShortcut &shortcut) const;
    [[nodiscard]] bool isShortcutAlreadyTakenInMenu(const KQSShortcut &shortcut, const QMenu *menu,
                                                    QString *explanation = nullptr) const;
    [[nodiscard]] bool isShortcutAlreadyTakenBySystem(const KQSShortcut &shortcut,
                                                      QString *explanation = nullptr) const;

    /// The question for a program that may not watch keys while Option-only hot keys need it ("Kind tips",
    /// "Option Modifier Tips", "Auth Accessibility", "Clear Option Shortcuts"), modal. The first answer
    /// explains what this desktop lacks and ends the program 1 s later; the second runs `clearHandler`.
    static void showAuthAccessbilityAlertForOptionModifierWithClearHandler(
        const std::function<void()> &clearHandler = {});

private:
    KXShortcutManager();

    KQSShortcutMonitor *m_monitor;
    KQSShortcutValidator *m_validator;
};

} // namespace velmora
