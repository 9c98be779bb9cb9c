#pragma once

#include <QtGlobal>

#include <limits>

namespace velmora {

/// A stretch of a text in UTF-16 code units, as QString counts them.
struct TextRange {
    /// The location of a range that was not found (a capture group that took no part in a match).
    static constexpr qint64 notFound = std::numeric_limits<qint64>::max();

    qint64 location = notFound;
    qint64 length = 0;

    [[nodiscard]] bool found() const { return location != notFound; }
    friend bool operator==(const TextRange &, const TextRange &) = default;
};

} // namespace velmora
