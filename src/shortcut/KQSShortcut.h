#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringList>

#include <limits>
#include <optional>

namespace velmora {

class ArchiveObject;
class ArchiveReader;
struct InputEvent;

/// One key combination: a virtual key code (the stored codes: 0 is A, 1 is S, 49 Space, 122 F1) and a
/// modifier-flag word (Shift 0x20000, Control 0x40000, Option 0x80000, Command 0x100000). Made from values,
/// it keeps only those four modifier bits; one read from an archive keeps its word as stored.
class KQSShortcut {
public:
    /// The key code of a shortcut without a key.
    static constexpr qint64 kNoKey = std::numeric_limits<qint64>::max();
    /// Shift, Control, Option and Command.
    static constexpr quint64 kModifierMask = 0x1E0000;

    /// A shortcut without key and modifiers.
    KQSShortcut() = default;
    KQSShortcut(qint64 keyCode, quint64 modifierFlags);

    [[nodiscard]] static KQSShortcut shortcutWithKeyCode(qint64 keyCode, quint64 modifierFlags);
    /// From a key-down, key-up or modifier change: its key code and its modifiers.
    [[nodiscard]] static KQSShortcut shortcutWithEvent(const InputEvent &event);
    /// As read from an archive: "KeyCode" below zero (or not below the no-key value, taken as unsigned) is no
    /// key, and the flag word is kept whole.
    [[nodiscard]] static KQSShortcut fromStored(qint64 keyCode, quint64 modifierFlags);

    [[nodiscard]] qint64 keyCode() const { return m_keyCode; }
    [[nodiscard]] quint64 modifierFlags() const { return m_modifierFlags; }
    [[nodiscard]] bool hasKey() const { return m_keyCode != kNoKey; }

    /// 0 for no key, else the key code.
    [[nodiscard]] quint32 carbonKeyCode() const;
    /// Command 0x0100, Shift 0x0200, Option 0x0800, Control 0x1000, ORed.
    [[nodiscard]] quint32 carbonFlags() const;

    /// The key's name as shown: a glyph (↩, ⇥, ←), "Space", "F1" to "F19", a keypad key's character, else the
    /// key's character in the current layout in upper case; empty for no key or a key without a printable
    /// name.
    [[nodiscard]] QString keyCodeString() const;
    /// The key as a menu's key equivalent: a control or function-key character, else keyCodeString() in
    /// lower case.
    [[nodiscard]] QString keyCodeStringForKeyEquivalent() const;
    /// keyCodeStringForKeyEquivalent() in every layout of the keymap that types Latin letters, the layout in
    /// force first: a hot key is grabbed by its key's place, so it is each of these chords in turn.
    [[nodiscard]] QStringList keyEquivalentsInEveryLayout() const;
    /// The glyphs of the modifiers present, always in the order ⌃⌥⇧⌘.
    [[nodiscard]] QString modifierFlagsString() const;
    /// modifierFlagsString() followed by keyCodeString(), e.g. "⌃⌥S".
    [[nodiscard]] QString description() const;
    /// The combination in words, as a screen reader should say it: the modifiers' names in the order of
    /// their glyphs and the key's name, joined by "+" ("Control+Shift+K", "Alt+Left Arrow"), in the
    /// language in force.
    [[nodiscard]] QString descriptionInWords() const;

    /// The value written to an archive under "KeyCode": -1 for no key.
    [[nodiscard]] qint64 storedKeyCode() const { return hasKey() ? m_keyCode : -1; }

    /// The archived record "KQSShortcut": "KeyCode" (storedKeyCode()) and "ModifierFlags", inline integers.
    [[nodiscard]] ArchiveObject archiveObject() const;
    /// Reads such a record (see fromStored); absent when an entry is missing or of the wrong type.
    [[nodiscard]] static std::optional<KQSShortcut> decode(const ArchiveReader &in);

    /// A copy made from the values, so a stored word loses the bits outside the four modifiers.
    [[nodiscard]] KQSShortcut copy() const { return {m_keyCode, m_modifierFlags}; }

    friend bool operator==(const KQSShortcut &, const KQSShortcut &) = default;

private:
    qint64 m_keyCode = kNoKey;
    quint64 m_modifierFlags = 0;
};

/// keyCode plus modifierFlags, wrapping.
[[nodiscard]] inline size_t qHash(const KQSShortcut &shortcut, size_t seed = 0) noexcept {
    return ::qHash(static_cast<quint64>(shortcut.keyCode()) + shortcut.modifierFlags(), seed);
}

} // namespace velmora
