#include "reply/editor/ReplyGroupReorder.h"

namespace velmora {

QList<ReplyGroupModel> reorderedGroups(const QList<ReplyGroupModel> &rows, qsizetype from, qsizetype to) {
    if (from < 0 || from >= rows.size() || to < 0 || to > rows.size() || to == from || to == from + 1) {
        return {};
    }
    const qsizetype first = std::min(from, to);
    const qsizetype last = to < from ? from : to - 1;
    QList<ReplyGroupModel> changed = rows.mid(first, last - first + 1);
    QList<qint64> sorts;
    for (const ReplyGroupModel &group : std::as_const(changed)) {
        sorts.append(group.sort);
    }
    // Moving up, each row takes the value of the row below and the dragged one the first; moving down, the
    // other way round.
    if (to < from) {
        std::rotate(sorts.begin(), sorts.begin() + 1, sorts.end());
    } else {
        std::rotate(sorts.begin(), sorts.end() - 1, sorts.end());
    }
    for (qsizetype i = 0; i < changed.size(); ++i) {
        changed[i].sort = sorts.at(i);
    }
    return changed;
}

} // namespace velmora
