#pragma once

#include <QtGlobal>

namespace velmora {

/// Tests of stored modifier-flag words (Shift 0x20000, Control 0x40000, Option 0x80000, Command 0x100000) and
/// of stored virtual key codes. Caps Lock, the numeric pad and the other state bits never count.
namespace ModifierFlags {
inline constexpr quint64 kShift = 0x20000;
inline constexpr quint64 kControl = 0x40000;
inline constexpr quint64 kOption = 0x80000;
inline constexpr quint64 kCommand = 0x100000;
inline constexpr quint64 modifierKeys = kShift | kControl | kOption | kCommand;

[[nodiscard]] constexpr quint64 modifierKeysOnly(quint64 flags) {
    return flags & modifierKeys;
}
[[nodiscard]] constexpr bool hasModifierKey(quint64 flags) {
    return modifierKeysOnly(flags) != 0;
}
/// Both hold the same modifier keys, and at least one.
[[nodiscard]] constexpr bool hasSameModifierKeys(quint64 flags, quint64 other) {
    return modifierKeysOnly(flags) == modifierKeysOnly(other) && hasModifierKey(flags);
}
[[nodiscard]] constexpr bool isOnlyControl(quint64 flags) {
    return modifierKeysOnly(flags) == kControl;
}
[[nodiscard]] constexpr bool isOnlyShift(quint64 flags) {
    return modifierKeysOnly(flags) == kShift;
}
[[nodiscard]] constexpr bool isOnlyCommand(quint64 flags) {
    return modifierKeysOnly(flags) == kCommand;
}
[[nodiscard]] constexpr bool isOnlyOption(quint64 flags) {
    return modifierKeysOnly(flags) == kOption;
}
/// Every bit of `other` is set in `flags`.
[[nodiscard]] constexpr bool containsAll(quint64 flags, quint64 other) {
    return (flags & other) == other;
}
[[nodiscard]] constexpr bool modifierKeysEqual(quint64 flags, quint64 other) {
    return modifierKeysOnly(flags) == other;
}

/// Left or right Control, Shift, Command, Option, by stored key code.
[[nodiscard]] constexpr bool isControlKeyCode(quint16 code) {
    return code == 59 || code == 62;
}
[[nodiscard]] constexpr bool isShiftKeyCode(quint16 code) {
    return code == 56 || code == 60;
}
[[nodiscard]] constexpr bool isCommandKeyCode(quint16 code) {
    return code == 55 || code == 54;
}
[[nodiscard]] constexpr bool isOptionKeyCode(quint16 code) {
    return code == 58 || code == 61;
}
} // namespace ModifierFlags

} // namespace velmora
