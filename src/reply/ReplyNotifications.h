#pragma once

#include <QString>

namespace velmora {

/// Names of the reply library's notifications on the default centre. Whoever changes replies or groups
/// posts them; every list of replies or groups reloads on them.
namespace ReplyNotifications {
/// A reply was added, edited or deleted.
inline const QString kReplyChanged = QStringLiteral("NSNotificationNameReplyChanged");
/// A group was added, renamed, moved or deleted.
inline const QString kReplyGroupsChanged = QStringLiteral("NSNotificationNameReplyGroupsChanged");
} // namespace ReplyNotifications

} // namespace velmora
