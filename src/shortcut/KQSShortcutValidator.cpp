#include "shortcut/KQSShortcutValidator.h"

#include "platform/input/HotKeyGrabs.h"
#include "platform/input/KeyCodeTable.h"
#include "platform/input/ModifierFlags.h"
#include "platform/input/VirtualKey.h"
#include "shortcut/DesktopMainMenu.h"
#include "shortcut/KQSLocalizedString.h"
#include "shortcut/KQSShortcutMonitor.h"

#include <QAction>
#include <QMenu>

#include <algorithm>
#include <array>
#include <memory>

namespace velmora {

namespace {

/// F1 to F20: valid with no modifier at all.
constexpr std::array<qint64, 20> kFunctionKeys{122, 120, 99,  118, 96,  97,  98, 100, 101, 109,
                                               103, 111, 105, 107, 113, 106, 64, 79,  80,  90};

bool isFunctionKey(qint64 keyCode) {
    return std::find(kFunctionKeys.begin(), kFunctionKeys.end(), keyCode) != kFunctionKeys.end();
}

/// An item's keys as shortcuts: the first chord of each of its key sequences.
QList<KQSShortcut> itemShortcuts(const QAction *action) {
    QList<KQSShortcut> shortcuts;
    for (const QKeySequence &sequence : action->shortcuts()) {
        if (sequence.isEmpty()) {
            continue;
        }
        const QKeyCombination chord = sequence[0];
        const std::optional<quint16> key = KeyCodeTable::virtualKeyForQtKey(chord.key());
        if (!key) {
            continue;
        }
        // A keypad chord carries the numeric-pad bit, which a recorded shortcut never holds: no conflict.
        quint64 flags = KeyCodeTable::modifierFlagsForQt(chord.keyboardModifiers());
        if (chord.keyboardModifiers().testFlag(Qt::KeypadModifier)) {
            flags |= ModifierFlag::NumericPad;
        }
        shortcuts << KQSShortcut::fromStored(*key, flags);
    }
    return shortcuts;
}

} // namespace

KQSShortcutValidator &KQSShortcutValidator::sharedValidator() {
    static KQSShortcutValidator validator = [] {
        KQSShortcutValidator v;
        v.setAllowAnyShortcutWithOptionModifier(true);
        return v;
    }();
    return validator;
}

KQSShortcutValidator::KQSShortcutValidator(KQSShortcutMonitor *monitor) : m_monitor(monitor) {}

bool KQSShortcutValidator::isShortcutValid(const KQSShortcut &shortcut) const {
    if (isFunctionKey(shortcut.keyCode())) {
        return true;
    }
    const quint64 flags = shortcut.modifierFlags();
    if (flags == 0) {
        return false;
    }
    if ((flags & (ModifierFlag::Command | ModifierFlag::Control)) != 0) {
        return true;
    }
    if ((flags & ModifierFlag::Option) != 0) {
        return shortcut.keyCode() == VirtualKey::Space || shortcut.keyCode() == VirtualKey::Escape ||
               m_allowAnyOption;
    }
    return false;
}

bool KQSShortcutValidator::isShortcutValidWithOptionModifier(const KQSShortcut &shortcut) const {
    if (!KQSShortcutMonitor::optionModifierInvalidInCurrentSystem()) {
        return true;
    }
    const quint64 flags = (shortcut.modifierFlags() | ModifierFlag::Shift) & 0xFFFF0000;
    if (flags == (ModifierFlag::Option | ModifierFlag::Shift) && shortcut.keyCode() != VirtualKey::Space) {
        return KQSShortcutMonitor::accessibilityIsEnabled();
    }
    return true;
}

bool KQSShortcutValidator::isShortcutsValidWithOptionModifier(const QList<KQSShortcut> &shortcuts) const {
    return std::all_of(shortcuts.begin(), shortcuts.end(),
                       [this](const KQSShortcut &s) { return isShortcutValidWithOptionModifier(s); });
}

bool KQSShortcutValidator::isShortcutAlreadyTakenInMenu(const KQSShortcut &shortcut, const QMenu *menu,
                                                        QString *explanation) const {
    if (menu == nullptr || (m_allowOverridingServices && menu == m_servicesMenu)) {
        return false;
    }
    for (const QAction *action : menu->actions()) {
        if (const QMenu *submenu = action->menu();
            submenu != nullptr && isShortcutAlreadyTakenInMenu(shortcut, submenu, explanation)) {
            return true;
        }
        const QList<KQSShortcut> keys = itemShortcuts(action);
        if (std::none_of(keys.begin(), keys.end(), [&](const KQSShortcut &item) {
                return item.keyCode() == shortcut.keyCode() &&
                       item.modifierFlags() == shortcut.modifierFlags();
            })) {
            continue;
        }
        if (explanation != nullptr) {
            QString title = action->text();
            // The mnemonic marks are no part of what the user reads.
            title.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
            title.replace(QLatin1Char('\x01'), QLatin1Char('&'));
            *explanation = KQSLocalizedString(
                               QStringLiteral("This shortcut cannot be used because it is already used by "
                                              "the menu item ‘%@’."),
                               QStringLiteral("Message for alert when shortcut is already used"))
                               .replace(QStringLiteral("%@"), title);
        }
        return true;
    }
    return false;
}

bool KQSShortcutValidator::isOurs(const KQSShortcut &shortcut) const {
    const KQSShortcutMonitor &monitor =
        m_monitor != nullptr ? *m_monitor : KQSShortcutMonitor::sharedMonitor();
    return monitor.isShortcutRegistered(shortcut) && !monitor.isShortcutPaused(shortcut);
}

bool KQSShortcutValidator::isHeldByAnotherProgram(const KQSShortcut &shortcut) {
    if (!shortcut.hasKey()) {
        return false;
    }
    HotKeyGrabs trial;
    const HotKeyGrabs::Combination combination{static_cast<quint16>(shortcut.carbonKeyCode()),
                                               shortcut.modifierFlags() & ModifierFlag::Modifiers};
    const HotKeyGrabs::Result result = trial.grab(combination);
    trial.ungrabAll();
    return result == HotKeyGrabs::Result::HeldElsewhere;
}

bool KQSShortcutValidator::isShortcutAlreadyTakenBySystem(const KQSShortcut &shortcut,
                                                          QString *explanation) const {
    if (!isOurs(shortcut) && isHeldByAnotherProgram(shortcut)) {
        if (explanation != nullptr) {
            *explanation = KQSLocalizedString(
                QStringLiteral(
                    "This combination cannot be used because it is already used by a system-wide "
                    "keyboard shortcut.\nIf you really want to use this key combination, most "
                    "shortcuts can be changed in the Keyboard & Mouse panel in System Preferences."),
                QStringLiteral("Message for alert when shortcut is already used by the system"));
        }
        return true;
    }
    if (!m_mainMenu.isNull()) {
        return isShortcutAlreadyTakenInMenu(shortcut, m_mainMenu, explanation);
    }
    const std::unique_ptr<QMenu> menu = desktopMainMenu();
    return isShortcutAlreadyTakenInMenu(shortcut, menu.get(), explanation);
}

} // namespace velmora
