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

namespace velmora {

namespace {

/// F1 to F20: valid with no modifier at all.
constexpr std::array<qint64, 20> kFunctionKeys{122, 120, 99,  118, 96,  97,  98, 100, 101, 109,
                                               103, 111, 105, 107, 113, 106, 64, 79,  80,  90};

bool isFunctionKey(qint64 keyCode) {
    return std::find(kFunctionKeys.begin(), kFunctionKeys.end(), keyCode) != kFunctionKeys.end();
}

/// An item's keys as a menu holds them: the character that each of its key sequences starts with (a letter in
/// lower case: Qt names Shift among the modifiers), or for a key without one the character that stands for it
/// (Insert, F5, the arrows), with the modifiers.
QList<std::pair<QString, quint64>> itemKeys(const QAction *action) {
    QList<std::pair<QString, quint64>> keys;
    for (const QKeySequence &sequence : action->shortcuts()) {
        if (sequence.isEmpty()) {
            continue;
        }
        const QKeyCombination chord = sequence[0];
        // A keypad chord is another key than the one that types the same character: no conflict.
        if (chord.keyboardModifiers().testFlag(Qt::KeypadModifier)) {
            continue;
        }
        const int qtKey = static_cast<int>(chord.key());
        QString text;
        if (qtKey < Qt::Key_Escape) {
            const auto character = static_cast<char32_t>(qtKey);
            text = QString::fromUcs4(&character, 1).toLower();
        } else if (const std::optional<quint16> key = KeyCodeTable::virtualKeyForQtKey(qtKey)) {
            text = KQSShortcut(*key, 0).keyCodeStringForKeyEquivalent();
        }
        if (!text.isEmpty()) {
            keys.append({text, KeyCodeTable::modifierFlagsForQt(chord.keyboardModifiers())});
        }
    }
    return keys;
}

/// The explanation for a shortcut that the menu item of this title has.
QString takenByMenuItem(QString title) {
    // The mnemonic marks are no part of what the user reads.
    title.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
    title.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return KQSLocalizedString(QStringLiteral("This shortcut cannot be used because it is already used by "
                                             "the menu item ‘%@’."),
                              QStringLiteral("Message for alert when shortcut is already used"))
        .replace(QStringLiteral("%@"), title);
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
    return menu != nullptr &&
           isTakenInMenu(shortcut, shortcut.keyCodeStringForKeyEquivalent(), menu, explanation);
}

bool KQSShortcutValidator::isTakenInMenu(const KQSShortcut &shortcut, const QString &key, const QMenu *menu,
                                         QString *explanation) const {
    if (menu == nullptr || (m_allowOverridingServices && menu == m_servicesMenu)) {
        return false;
    }
    for (const QAction *action : menu->actions()) {
        if (const QMenu *submenu = action->menu();
            submenu != nullptr && isTakenInMenu(shortcut, key, submenu, explanation)) {
            return true;
        }
        const QList<std::pair<QString, quint64>> keys = itemKeys(action);
        if (std::none_of(keys.begin(), keys.end(), [&](const auto &item) {
                return keyEquivalentAnswers(item.first, item.second, key, shortcut.modifierFlags());
            })) {
            continue;
        }
        if (explanation != nullptr) {
            *explanation = takenByMenuItem(action->text());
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
    // The hot key fires in every layout of the keymap: it must be no editing chord in any of them.
    for (const QString &key : shortcut.keyEquivalentsInEveryLayout()) {
        for (const DesktopMenuItem &item : desktopMainMenu()) {
            if (keyEquivalentAnswers(QString(QChar(item.keyEquivalent)), item.modifierFlags, key,
                                     shortcut.modifierFlags())) {
                if (explanation != nullptr) {
                    *explanation = takenByMenuItem(KQSLocalizedString(QLatin1String(item.title)));
                }
                return true;
            }
        }
    }
    return false;
}

} // namespace velmora
