#pragma once

#include "shortcut/KQSShortcut.h"

#include <QString>

#include <span>

namespace velmora {

/// One command of the desktop's main menu: its title (a key of the library's strings) and its key equivalent
/// as a menu holds it, the character that the key types (an upper-case letter also means Shift), with the
/// modifiers held.
struct DesktopMenuItem {
    const char *title;
    char16_t keyEquivalent;
    quint64 modifierFlags;
};

/// What stands for the application's main menu on this desktop, where a program has none: the standard
/// editing commands with their chords (Cut Ctrl+X, Copy Ctrl+C, Paste Ctrl+V, Undo Ctrl+Z, Redo Ctrl+Shift+Z,
/// Select All Ctrl+A), Paste also with the terminals' chords (Ctrl+Shift+V, Shift+Insert). Every application
/// answers those, so a global hot key must not take them. A letter is the one that the key types, wherever
/// that key is, in any layout of the keymap that types Latin letters.
[[nodiscard]] std::span<const DesktopMenuItem> desktopMainMenu();

/// Whether a menu item with that key equivalent and those modifiers answers the shortcut: its key typing that
/// character now (keyCodeStringForKeyEquivalent(), passed in `keyEquivalent`) with the same modifiers. An
/// upper-case letter stands for Shift with that letter.
[[nodiscard]] bool keyEquivalentAnswers(const QString &itemKey, quint64 itemFlags,
                                        const QString &keyEquivalent, quint64 modifierFlags);

/// The desktop's close-window or quit chord (Ctrl with the letter W or Q, as the layout in force types them,
/// or as a US keyboard does in a keymap without Latin letters), which a recorder lets do its work.
[[nodiscard]] bool isCloseOrQuitChord(const KQSShortcut &shortcut);

} // namespace velmora
