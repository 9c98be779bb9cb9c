#pragma once

#include <QList>
#include <QString>

namespace velmora {

/// One choice of the double-tap modifier and of the digit-key modifier: its title and its flag word.
struct DoubleHotkeyModel {
    QString title;
    quint64 flags = 0;

    /// "Nothing" (from the default table, flags 0), then "Command", "Option", "Control" and "Shift", leaving
    /// out the one whose word equals `flags` exactly.
    [[nodiscard]] static QList<DoubleHotkeyModel> modelsWithoutFlags(quint64 flags);

    /// The glyph of exactly one modifier: "⇧" for 0x20000, "⌃" 0x40000, "⌥" 0x80000, "⌘" 0x100000; empty for
    /// any other word.
    [[nodiscard]] static QString iconForFlags(quint64 flags);

    friend bool operator==(const DoubleHotkeyModel &, const DoubleHotkeyModel &) = default;
};

} // namespace velmora
