#pragma once

#include "shortcut/KQSShortcut.h"

#include <QString>

#include <optional>

namespace velmora {

class ArchiveObject;
class ArchiveReader;

/// The stored form of the global hot key: a virtual key code (1 is S), a modifier-flag word and the key's
/// lower-case text, which the status menu shows as its key equivalent.
struct HotkeyModel {
    quint64 modifierFlags = 0;
    qint64 keyCode = 0;
    std::optional<QString> keyString;

    [[nodiscard]] static HotkeyModel hotkeyWithKeyCode(qint64 keyCode, quint64 modifierFlags,
                                                       std::optional<QString> keyString);
    /// Absent for no shortcut; else its key code, its flags and its key text in lower case.
    [[nodiscard]] static std::optional<HotkeyModel>
    hotkeyWithShortcut(const std::optional<KQSShortcut> &shortcut);

    [[nodiscard]] KQSShortcut toShortCut() const;

    /// "Command", "Shift", "Control" or "Option" when the word holds exactly that one modifier (other bits
    /// below Shift, such as Caps Lock, do not count); empty for none and for combinations.
    [[nodiscard]] QString modifierFlagsString() const;

    /// The archived record "HotkeyModel": "modifierFlags" and "keyCode" as number objects, "keyString" when
    /// present.
    [[nodiscard]] ArchiveObject archiveObject() const;
    /// Reads such a record. Absent when an entry has the wrong type (the reader is then marked failed); a
    /// missing entry leaves its field at 0 or absent.
    [[nodiscard]] static std::optional<HotkeyModel> decode(const ArchiveReader &in);

    friend bool operator==(const HotkeyModel &, const HotkeyModel &) = default;
};

} // namespace velmora
