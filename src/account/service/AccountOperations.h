#pragma once

#include "account/service/UserInfo.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace velmora {

class AccountHost;

/// The account work of the application controller, over the interface it implements.
namespace AccountOperations {

/// Sends the session refresh (its answer is not looked at) and, without waiting for it, the user-record
/// request for `userId`. The completion gets the record, or none when the answer is no success with an
/// object. An answer that comes after the sign-in it was asked for has ended is dropped: the completion does
/// not run, so a signed-out user is never shown again.
void fetchUserRecord(const QString &userId, const QObject *context,
                     std::function<void(const std::optional<UserInfo> &record)> completion);

/// Once the stored sign-in has been read: with a user id, fetches the record and hands a received one to the
/// host (a failure keeps the host's record); without one, hands the host none.
void refreshUserInfo(AccountHost &host, const QObject *context);

} // namespace AccountOperations

} // namespace velmora
