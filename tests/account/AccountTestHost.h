#pragma once

#include "account/AccountHost.h"
#include "account/login/AccountWindows.h"

#include <QObject>

namespace velmora::test {

/// The application controller as far as the account side sees it, for the window tests: it keeps the user
/// record, posts the update notification as the controller does, and opens the account windows through the
/// same AccountWindows the controller uses.
class AccountTestHost : public AccountHost {
public:
    AccountTestHost();
    ~AccountTestHost() override;

    [[nodiscard]] std::optional<UserInfo> userInfo() const override { return m_userInfo; }
    void setUserInfo(const std::optional<UserInfo> &userInfo) override;
    void refreshUserInfo() override;
    void clearUserWc() override;
    void showUserCenter(QWidget *view) override;
    void showLogin(QWidget *window) override;

    AccountWindows windows;
    QObject context;
    /// Records handed in (a sign-out's none is not counted).
    int userInfoSets = 0;
    /// Badge clicks that reached the controller.
    int userCentreCalls = 0;

private:
    std::optional<UserInfo> m_userInfo;
};

} // namespace velmora::test
