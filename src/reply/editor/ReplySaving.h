#pragma once

#include "reply/store/ReplyGroupModel.h"
#include "reply/store/ReplyModel.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace velmora {

class KXCacheTools;

/// Writing what an editor holds, and deleting what a list shows, without touching another reply. Lists
/// reorder by moving contents between row ids, so the row a window read a reply from may hold another reply
/// by the time the user saves or deletes: these rules look for the row that holds the reply now.
namespace ReplySaving {

/// What the editor hands to the store.
struct Draft {
    QString title;
    AttributedText content;
    QList<QUrl> files;
    /// The group the reply goes to; only its ID counts.
    std::optional<ReplyGroupModel> group;
};

struct Result {
    enum class Kind {
        /// A new reply at the end of the group.
        Added,
        /// The opened reply was rewritten, in the row that holds it now.
        Edited,
        /// No row holds the opened reply any more (it was changed or deleted elsewhere): the draft was added
        /// as a new reply instead, and nothing was overwritten.
        AddedAsNew,
        /// The group is not in the store; nothing was stored.
        NoGroup,
        /// The store refused; nothing was stored.
        Refused,
    };
    Kind kind = Kind::Refused;

    [[nodiscard]] bool saved() const {
        return kind == Kind::Added || kind == Kind::Edited || kind == Kind::AddedAsNew;
    }
};

/// Both records say the same, whatever their row ids.
[[nodiscard]] bool sameRecord(const ReplyModel &a, const ReplyModel &b);

/// The row that holds the listed reply now: its own row while that holds the same record; else (a reorder
/// moved it) the first row of its group with the same record; absent when no row holds it.
[[nodiscard]] std::optional<qint64> rowHolding(const KXCacheTools &store, const ReplyModel &listed);

/// Saves the draft as one store transaction: a new reply when `opened` is absent, else the opened reply
/// rewritten where it is now, else (see AddedAsNew) a new reply.
[[nodiscard]] Result saveReply(KXCacheTools &store, const std::optional<ReplyModel> &opened,
                               const Draft &draft);

/// Deletes the reply from the row that holds it now. False, deleting nothing, when no row holds it.
bool deleteHeldReply(KXCacheTools &store, const ReplyModel &reply);

} // namespace ReplySaving

} // namespace velmora
