#include "shortcut/DesktopMainMenu.h"

#include "platform/input/ModifierFlags.h"

#include <array>

namespace velmora {

namespace {

constexpr quint64 kControl = ModifierFlag::Control;
constexpr quint64 kShift = ModifierFlag::Shift;
/// What Insert stands for in a menu (the key that is Help on other keyboards).
constexpr char16_t kInsert = u'\uF746';

constexpr std::array<DesktopMenuItem, 8> kItems{{
    {"Undo", u'z', kControl},
    {"Redo", u'Z', kControl},
    {"Cut", u'x', kControl},
    {"Copy", u'c', kControl},
    {"Paste", u'v', kControl},
    {"Paste", u'V', kControl},
    {"Paste", kInsert, kShift},
    {"Select All", u'a', kControl},
}};

/// The four modifiers and the function-key bit, which a recorded shortcut never holds.
constexpr quint64 kItemModifiers = 0x9E0000;

} // namespace

std::span<const DesktopMenuItem> desktopMainMenu() {
    return kItems;
}

bool keyEquivalentAnswers(const QString &itemKey, quint64 itemFlags, const QString &keyEquivalent,
                          quint64 modifierFlags) {
    if (keyEquivalent.isEmpty() || itemKey.toLower() != keyEquivalent) {
        return false;
    }
    const quint64 effective = itemKey == keyEquivalent ? itemFlags & kItemModifiers
                                                       : (itemFlags & (kItemModifiers & ~kShift)) | kShift;
    return effective == modifierFlags;
}

bool isCloseOrQuitChord(const KQSShortcut &shortcut) {
    if ((shortcut.modifierFlags() & ModifierFlag::Modifiers) != kControl) {
        return false;
    }
    const QString letter = shortcut.keyCodeStringForKeyEquivalent();
    return letter == QStringLiteral("w") || letter == QStringLiteral("q");
}

} // namespace velmora
