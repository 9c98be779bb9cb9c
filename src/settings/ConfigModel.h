#pragma once

#include "settings/HotkeyModel.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora {

/// The settings record. The program keeps one and stores it whole, as a keyed archive under "config" in the
/// defaults, after every change; backups carry the same bytes as "config.data".
///
/// A record made here has every field off, 0 or absent, as a decoder starts; defaultConfig() has the
/// program's defaults.
struct ConfigModel {
    /// Start at login.
    bool autoBoot = false;
    bool showStatusItem = false;
    /// 0 follows the system, 1 to 9 the languages of the language list.
    qint64 languageType = 0;
    /// Hide the program after a reply was pasted or copied.
    bool shortcutAutoHidden = false;
    /// Open the quick-reply window at the last mouse-down point.
    bool shortcutFollow = false;
    /// Group tabs switch on a click (else when the pointer moves onto them).
    bool segmentClickToChange = false;
    /// Cloud backup every 600 s.
    bool autoCloud = false;
    /// The global hot key; absent means none.
    std::optional<HotkeyModel> shortcutHotKey;
    /// The modifier whose double tap toggles the quick-reply window; 0 is off.
    quint64 shortcutDoubleFlags = 0;
    /// The function key (virtual key code) that toggles the quick-reply window; 0 is off.
    qint64 shortcutFnHotkey = 0;
    /// The modifiers held with a digit key to pick a reply; 0 is none.
    quint64 numberFlags = 0;

    /// The defaults key of the stored record.
    static inline const QString kDefaultsKey = QStringLiteral("config");

    /// The defaults: status item shown, hide after pasting, follow the pointer, hot key Control-S (key code
    /// 1, key string "s"), digits with Control; everything else off.
    [[nodiscard]] static ConfigModel defaultConfig();

    /// The keyed archive "ConfigModel": every field under its own name, booleans and integers as number
    /// objects, the hot key as a nested "HotkeyModel", an absent hot key without an entry.
    [[nodiscard]] QByteArray archive() const;

    /// Reads an archive of a "ConfigModel" and nothing else. A missing entry leaves its field off, 0 or
    /// absent; any entry of the wrong type, or any damage, and the record does not decode (`why` says so).
    [[nodiscard]] static std::optional<ConfigModel> fromArchive(const QByteArray &bytes,
                                                                QString *why = nullptr);

    /// The record stored under "config" in the standard defaults; absent when there is none or it does not
    /// decode (`why` then says why).
    [[nodiscard]] static std::optional<ConfigModel> stored(QString *why = nullptr);
    /// Writes the whole record under "config" and synchronizes.
    void store() const;

    friend bool operator==(const ConfigModel &, const ConfigModel &) = default;
};

} // namespace velmora
