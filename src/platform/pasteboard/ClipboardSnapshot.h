#pragma once

#include "platform/pasteboard/SelectionFormat.h"

namespace velmora {

/// What the clipboard held at one moment, every format its owner gave us (one picture encoding).
struct ClipboardSnapshot {
    QList<SelectionFormat> formats;
    /// True when the owner answered every request in time; a hung owner leaves what came before.
    bool complete = true;

    [[nodiscard]] bool isEmpty() const { return formats.isEmpty(); }
    /// The bytes of a target, or none.
    [[nodiscard]] const SelectionFormat *find(const QByteArray &target) const {
        for (const SelectionFormat &format : formats) {
            if (format.target == target) {
                return &format;
            }
        }
        return nullptr;
    }
};

} // namespace velmora
