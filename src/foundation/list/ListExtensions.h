#pragma once

#include "foundation/Namespaces.h"

#include <QList>

#include <functional>
#include <optional>
#include <type_traits>

namespace velmora::kit {

// Searches and removals in lists driven by a block that gets the element, its index and a stop flag. Each
// walks a copy of the list taken first, so the block may change the list itself.

template <typename T> using HitBlock = std::function<void(const T &element, qsizetype index, bool &stop)>;
template <typename T> using TestBlock = std::function<bool(const T &element, qsizetype index, bool &stop)>;

/// True when the block sets the stop flag for some element: that is how it reports a hit. False for an empty
/// list or a missing block.
template <typename T>
[[nodiscard]] bool containsObjectUsingBlock(const QList<T> &list,
                                            const std::type_identity_t<HitBlock<T>> &block) {
    if (!block)
        return false;
    // A copy: the block may change the list it walks.
    const QList<T> snapshot = list; // NOLINT(performance-unnecessary-copy-initialization)
    for (qsizetype i = 0; i < snapshot.size(); ++i) {
        bool stop = false;
        block(snapshot.at(i), i, stop);
        if (stop)
            return true;
    }
    return false;
}

/// The elements for which the block answers true, in order. A walk that the block stops gives the list it
/// collected, even an empty one; a walk that reaches the end gives nothing when nothing was collected, as
/// does a missing block.
template <typename T>
[[nodiscard]] std::optional<QList<T>>
containsObjectsUsingBlock(const QList<T> &list, const std::type_identity_t<TestBlock<T>> &block) {
    if (!block)
        return std::nullopt;
    // A copy: the block may change the list it walks.
    const QList<T> snapshot = list; // NOLINT(performance-unnecessary-copy-initialization)
    QList<T> found;
    for (qsizetype i = 0; i < snapshot.size(); ++i) {
        bool stop = false;
        if (block(snapshot.at(i), i, stop))
            found.append(snapshot.at(i));
        if (stop)
            return found;
    }
    if (found.isEmpty())
        return std::nullopt;
    return found;
}

/// For each element for which the block answers true, removes every element equal to it; ends after the
/// element at which the block sets the stop flag. A missing block removes nothing.
template <typename T>
void removeObjectsUsingBlock(QList<T> &list, const std::type_identity_t<TestBlock<T>> &block) {
    if (!block)
        return;
    const QList<T> snapshot = list;
    for (qsizetype i = 0; i < snapshot.size(); ++i) {
        bool stop = false;
        if (block(snapshot.at(i), i, stop))
            list.removeAll(snapshot.at(i));
        if (stop)
            return;
    }
}

} // namespace velmora::kit
