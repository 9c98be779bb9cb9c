#pragma once

#include "reply/store/ReplyGroupModel.h"

#include <QList>

namespace velmora {

/// Moving the group of row `from` above row `to` of a list in ascending sort: the sort values of the rows in
/// between are rotated by one place, so that the set of values stays and the dragged group lands where it
/// was dropped. Answers the changed groups with their new sort values, in row order; nothing when the group
/// stays where it is (`to` is `from` or `from` + 1) or a row is outside the list (`to` may be the row count).
[[nodiscard]] QList<ReplyGroupModel> reorderedGroups(const QList<ReplyGroupModel> &rows, qsizetype from,
                                                     qsizetype to);

} // namespace velmora
