#pragma once

#include <QtGlobal>

#include <optional>

namespace velmora {

/// What a self-drawn window button does and draws; the values are the stored ones.
enum class KXWindowButtonType : qint64 {
    close = 0,
    minimize = 1,
    fullScreen = 2,
    exitFullScreen = 3,
};

/// The kit's name for the same kinds.
using KXCWindowButtonType = KXWindowButtonType;

/// The kind of a stored value; none outside 0 to 3.
[[nodiscard]] constexpr std::optional<KXWindowButtonType> windowButtonType(qint64 raw) {
    if (raw < 0 || raw > 3) {
        return std::nullopt;
    }
    return static_cast<KXWindowButtonType>(raw);
}

} // namespace velmora
