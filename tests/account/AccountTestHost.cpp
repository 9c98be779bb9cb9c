#include "AccountTestHost.h"

#include "account/service/AccountNotifications.h"
#include "account/service/AccountOperations.h"
#include "platform/notify/NotificationCenter.h"

namespace velmora::test {

AccountTestHost::AccountTestHost() {
    AccountHost::setShare(this);
}

AccountTestHost::~AccountTestHost() {
    AccountHost::setShare(nullptr);
}

void AccountTestHost::setUserInfo(const std::optional<UserInfo> &userInfo) {
    m_userInfo = userInfo;
    ++userInfoSets;
    NotificationCenter::defaultCenter().post(AccountNotifications::kUserInfoUpdate);
}

void AccountTestHost::refreshUserInfo() {
    AccountOperations::refreshUserInfo(*this, &context);
}

void AccountTestHost::showUserCenter(QWidget *view) {
    windows.showUserCenter(*this, view, [this] { ++userCentreShown; });
}

void AccountTestHost::showLogin(QWidget *window) {
    windows.showLogin(window);
}

} // namespace velmora::test
