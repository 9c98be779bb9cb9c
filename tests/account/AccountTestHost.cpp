#include "AccountTestHost.h"

#include "account/service/AccountNotifications.h"
#include "account/service/AccountOperations.h"
#include "foundation/bookkeeping/ObjectNotifications.h"
#include "platform/notify/NotificationCenter.h"

namespace velmora::test {

AccountTestHost::AccountTestHost() {
    AccountHost::setShare(this);
    // As the controller does: a sign-out clears the record.
    addNotificationName(&context, AccountNotifications::kLogout,
                        [this](const Notification &) { setUserInfo(std::nullopt); });
}

AccountTestHost::~AccountTestHost() {
    AccountHost::setShare(nullptr);
}

void AccountTestHost::setUserInfo(const std::optional<UserInfo> &userInfo) {
    m_userInfo = userInfo;
    if (userInfo) {
        ++userInfoSets;
    }
    NotificationCenter::defaultCenter().post(AccountNotifications::kUserInfoUpdate);
}

void AccountTestHost::refreshUserInfo() {
    AccountOperations::refreshUserInfo(*this, &context);
}

void AccountTestHost::showUserCenter(QWidget *view) {
    ++userCentreCalls;
    windows.showUserCenter(*this, view);
}

void AccountTestHost::clearUserWc() {
    windows.clearUserWc();
}

void AccountTestHost::showLogin(QWidget *window) {
    windows.showLogin(window);
}

} // namespace velmora::test
