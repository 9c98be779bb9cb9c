#pragma once

#include <QString>

namespace velmora {

/// The account's two announcements on the default notification centre.
namespace AccountNotifications {
/// Posted by the sign-out, with no object.
inline const QString kLogout = QStringLiteral("NotificationNameLogout");
/// Posted by the application controller whenever it stores a user record or none, with itself as object.
inline const QString kUserInfoUpdate = QStringLiteral("NotificationNameUserInfoUpdate");
} // namespace AccountNotifications

} // namespace velmora
