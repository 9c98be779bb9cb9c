#include "reply/editor/ReplySaving.h"

#include "reply/store/KXCacheTools.h"

namespace velmora::ReplySaving {

namespace {

bool hasGroup(const KXCacheTools &store, qint64 groupId) {
    const QList<ReplyGroupModel> groups = store.getReplyGroups();
    return std::any_of(groups.cbegin(), groups.cend(),
                       [groupId](const ReplyGroupModel &group) { return group.ID == groupId; });
}

} // namespace

bool sameRecord(const ReplyModel &a, const ReplyModel &b) {
    return a.groupId == b.groupId && a.title == b.title && a.content == b.content && a.files == b.files;
}

std::optional<qint64> rowHolding(const KXCacheTools &store, const ReplyModel &listed) {
    const ReplyModel reply = store.withPictures(listed);
    if (const std::optional<ReplyModel> stored = store.getReply(reply.ID);
        stored && sameRecord(*stored, reply)) {
        return reply.ID;
    }
    // Reordering keeps every record of the group, only under other ids.
    ReplyGroupModel group;
    group.ID = reply.groupId;
    const QList<ReplyModel> rows = store.getAllReplysWithGroup(group);
    const auto found = std::find_if(rows.cbegin(), rows.cend(),
                                    [&](const ReplyModel &row) { return sameRecord(row, reply); });
    return found == rows.cend() ? std::nullopt : std::optional<qint64>(found->ID);
}

Result saveReply(KXCacheTools &store, const std::optional<ReplyModel> &opened, const Draft &draft) {
    Result result;
    const bool done = store.transaction([&] {
        // The store would take a reply of a group it lacks, and no list would ever show it.
        if (!draft.group || !hasGroup(store, draft.group->ID)) {
            result.kind = Result::Kind::NoGroup;
            return false;
        }
        if (opened) {
            if (const std::optional<qint64> row = rowHolding(store, *opened)) {
                ReplyModel edited = *opened;
                edited.ID = *row;
                edited.title = draft.title;
                edited.content = draft.content;
                edited.groupId = draft.group->ID;
                edited.files = draft.files;
                result.kind = Result::Kind::Edited;
                return store.editReply(edited);
            }
            result.kind = Result::Kind::AddedAsNew;
        } else {
            result.kind = Result::Kind::Added;
        }
        return store.addReplyWithTitle(draft.title, draft.content, draft.files, *draft.group);
    });
    if (!done && result.kind != Result::Kind::NoGroup) {
        result.kind = Result::Kind::Refused;
    }
    return result;
}

bool deleteHeldReply(KXCacheTools &store, const ReplyModel &reply) {
    return store.transaction([&] {
        const std::optional<qint64> row = rowHolding(store, reply);
        if (!row) {
            return false;
        }
        ReplyModel held = reply;
        held.ID = *row;
        return store.deleteReply(held);
    });
}

} // namespace velmora::ReplySaving
