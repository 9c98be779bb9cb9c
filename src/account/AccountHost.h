#pragma once

#include "account/service/UserInfo.h"

#include <optional>

class QObject;
class QWidget;

namespace velmora {

/// What the account side needs of the application controller, under the controller's own operation names. The
/// controller implements it and registers itself with setShare(); nothing of the account side knows more of
/// it.
class AccountHost {
public:
    virtual ~AccountHost();

    /// The registered controller; null before one has registered.
    [[nodiscard]] static AccountHost *share();
    static void setShare(AccountHost *host);

    /// The signed-in user's record, held only here.
    [[nodiscard]] virtual std::optional<UserInfo> userInfo() const = 0;
    /// Stores the record or none and then posts "NotificationNameUserInfoUpdate" with the controller as
    /// object, on every call, also when nothing changed.
    virtual void setUserInfo(const std::optional<UserInfo> &userInfo) = 0;
    /// Fetches the record again (see AccountOperations::refreshUserInfo); the controller runs it last at
    /// start-up and whenever the user centre opens.
    virtual void refreshUserInfo() = 0;
    /// Forgets the user-centre window's controller; its window calls this when it closes.
    virtual void clearUserWc() = 0;
    /// The badge's click: the user centre when signed in, else the login window (a sheet of the view's
    /// window).
    virtual void showUserCenter(QWidget *view) = 0;
    /// Opens the login window, or brings back the open one; as a sheet of `window` when there is one.
    virtual void showLogin(QWidget *window) = 0;

protected:
    AccountHost() = default;
    AccountHost(const AccountHost &) = default;
    AccountHost &operator=(const AccountHost &) = default;
};

} // namespace velmora
