#pragma once

#include <QString>

namespace velmora {

/// A group of replies as stored: a snapshot, changed by handing a changed copy back to the store.
/// Only `ID` identifies a group; two groups may share a name.
struct ReplyGroupModel {
    /// The group's row id; negative in the search pseudo-group, which stands for every group.
    qint64 ID = 0;
    /// Shown on the group tabs.
    QString name;
    /// Groups are listed by ascending sort; a new group gets its own row id.
    qint64 sort = 0;

    friend bool operator==(const ReplyGroupModel &, const ReplyGroupModel &) = default;
};

} // namespace velmora
