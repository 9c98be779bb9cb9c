#pragma once

#include <QFlags>

#include <optional>

namespace velmora {

/// The modifier keys a posted chord holds down. They are X11 terms, whatever macOS word a caller started
/// from.
enum class ChordModifier : quint8 { Shift = 1, Control = 2, Alt = 4, Super = 8 };
Q_DECLARE_FLAGS(ChordModifiers, ChordModifier)
Q_DECLARE_OPERATORS_FOR_FLAGS(ChordModifiers)

/// A key to press with modifiers held: an X keysym (such as 0x76 for "v", 0xff0d for Return), found in
/// whatever layout is active when it is posted.
struct KeyChord {
    quint32 keysym = 0;
    ChordModifiers modifiers;

    friend bool operator==(const KeyChord &, const KeyChord &) = default;
};

/// The chord of a stored virtual key code and modifier word (Control is Ctrl, Option Alt, Command Super),
/// through the key-code table; absent for a key the table does not know.
[[nodiscard]] std::optional<KeyChord> chordForVirtualKey(quint16 virtualKey, quint64 modifierFlags);

} // namespace velmora
