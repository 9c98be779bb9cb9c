#pragma once

#include "reply/store/ReplyModel.h"

#include <QList>

#include <functional>
#include <optional>

namespace velmora {

/// Moving the reply of row `from` above row `to` of a list in ascending ID order: the IDs of the rows in
/// between are rotated by one place, so that every reply keeps an ID of the list and the new order is the
/// order of the IDs. Answers the replies that change, with their new IDs, in row order; nothing when the
/// reply stays where it is (`to` is `from` or `from` + 1) or a row is outside the list (`to` may be the row
/// count: below the last row).
[[nodiscard]] QList<ReplyModel> reorderedReplies(const QList<ReplyModel> &rows, qsizetype from, qsizetype to);

/// Puts the replies that `reorderedReplies` answered (and the store took) into the list, which then stands in
/// ascending ID again; answers the row where the dragged reply is now.
qsizetype applyReorderedReplies(QList<ReplyModel> &rows, qsizetype from, qsizetype to,
                                const QList<ReplyModel> &changed);

/// What came of a drag of one row of a reply list.
struct ReplyMove {
    /// False when the store refused the changed replies: the list is as it was, and may now differ from
    /// what is stored.
    bool saved = true;
    /// The row where the dragged reply now stands; nothing when it did not move.
    std::optional<qsizetype> row;
};

/// The whole drag of a reply list in ascending ID order: works out the changed replies, hands them to `save`
/// (the store's `editReplys`), and only once it took them puts the list into its new order.
[[nodiscard]] ReplyMove moveReply(QList<ReplyModel> &rows, qsizetype from, qsizetype to,
                                  const std::function<bool(const QList<ReplyModel> &)> &save);

} // namespace velmora
