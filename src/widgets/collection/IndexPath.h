#pragma once

#include <QtGlobal>

#include <compare>
#include <set>

namespace velmora {

/// Where an item of a list stands: its section, and its place in that section.
struct IndexPath {
    qint64 section = 0;
    qint64 item = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the 0 is the one orderings compare with, in the compiler's code
    friend auto operator<=>(const IndexPath &, const IndexPath &) = default;
};

/// A set of places, in section and item order.
using IndexPathSet = std::set<IndexPath>;

} // namespace velmora
