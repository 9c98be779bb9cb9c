#include "reply/picker/ReplyReorder.h"

namespace velmora {

QList<ReplyModel> reorderedReplies(const QList<ReplyModel> &rows, qsizetype from, qsizetype to) {
    if (from < 0 || from >= rows.size() || to < 0 || to > rows.size() || to == from || to == from + 1) {
        return {};
    }
    // Moving up takes rows to..from, moving down rows from..to-1; the dragged reply ends where it lands.
    const qsizetype first = std::min(from, to);
    const qsizetype last = to < from ? from : to - 1;
    QList<qint64> ids;
    for (qsizetype row = first; row <= last; ++row) {
        ids.append(rows.at(row).ID);
    }
    if (to < from) {
        std::rotate(ids.begin(), ids.begin() + 1, ids.end());
    } else {
        std::rotate(ids.begin(), ids.end() - 1, ids.end());
    }
    QList<ReplyModel> changed;
    for (qsizetype row = first; row <= last; ++row) {
        ReplyModel reply = rows.at(row);
        reply.ID = ids.at(row - first);
        changed.append(reply);
    }
    return changed;
}

qsizetype applyReorderedReplies(QList<ReplyModel> &rows, qsizetype from, qsizetype to,
                                const QList<ReplyModel> &changed) {
    const qsizetype first = std::min(from, to);
    const qint64 movedId = changed.at(from - first).ID;
    for (qsizetype i = 0; i < changed.size(); ++i) {
        rows[first + i] = changed.at(i);
    }
    std::sort(rows.begin(), rows.end(), [](const ReplyModel &a, const ReplyModel &b) { return a.ID < b.ID; });
    const auto moved = std::find_if(rows.cbegin(), rows.cend(),
                                    [movedId](const ReplyModel &reply) { return reply.ID == movedId; });
    return moved - rows.cbegin();
}

ReplyMove moveReply(QList<ReplyModel> &rows, qsizetype from, qsizetype to,
                    const std::function<bool(const QList<ReplyModel> &)> &save) {
    const QList<ReplyModel> changed = reorderedReplies(rows, from, to);
    if (changed.isEmpty()) {
        return {};
    }
    if (!save(changed)) {
        return ReplyMove{false, std::nullopt};
    }
    return ReplyMove{true, applyReorderedReplies(rows, from, to, changed)};
}

} // namespace velmora
