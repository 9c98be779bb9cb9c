#pragma once

#include "platform/input/ModifierFlags.h"

namespace velmora {

/// The account side's names for the tests of stored modifier words and key codes.
namespace ModifierFlags {
inline constexpr quint64 modifierKeys = ModifierFlag::Modifiers;
[[nodiscard]] constexpr quint64 modifierKeysOnly(quint64 flags) {
    return KXModifierFlagsOf(flags);
}
[[nodiscard]] constexpr bool hasModifierKey(quint64 flags) {
    return KXHasModifierFlags(flags);
}
/// Both hold the same modifier keys, and at least one.
[[nodiscard]] constexpr bool hasSameModifierKeys(quint64 flags, quint64 other) {
    return KXIsSameModifierFlags(flags, other);
}
[[nodiscard]] constexpr bool isOnlyControl(quint64 flags) {
    return KXIsControlOnlyFlags(flags);
}
[[nodiscard]] constexpr bool isOnlyShift(quint64 flags) {
    return KXIsShiftOnlyFlags(flags);
}
[[nodiscard]] constexpr bool isOnlyCommand(quint64 flags) {
    return KXIsCommandOnlyFlags(flags);
}
[[nodiscard]] constexpr bool isOnlyOption(quint64 flags) {
    return KXIsOptionOnlyFlags(flags);
}
[[nodiscard]] constexpr bool containsAll(quint64 flags, quint64 other) {
    return KXFlagsContainFlags(flags, other);
}
[[nodiscard]] constexpr bool modifierKeysEqual(quint64 flags, quint64 other) {
    return KXIsModifierFlagsEqual(flags, other);
}
[[nodiscard]] constexpr bool isControlKeyCode(quint16 code) {
    return KXIsControlKeyCode(code);
}
[[nodiscard]] constexpr bool isShiftKeyCode(quint16 code) {
    return KXIsShiftKeyCode(code);
}
[[nodiscard]] constexpr bool isCommandKeyCode(quint16 code) {
    return KXIsCommandKeyCode(code);
}
[[nodiscard]] constexpr bool isOptionKeyCode(quint16 code) {
    return KXIsOptionKeyCode(code);
}
} // namespace ModifierFlags

} // namespace velmora
