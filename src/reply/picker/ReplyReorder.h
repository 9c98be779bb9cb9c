#pragma once

#include "reply/store/ReplyModel.h"

#include <QList>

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

} // namespace velmora
