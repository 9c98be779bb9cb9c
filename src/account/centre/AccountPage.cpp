#include "account/centre/AccountPage.h"

#include "account/AccountHost.h"
#include "account/service/API.h"
#include "account/service/TokenManager.h"
#include "foundation/process/Process.h"

namespace velmora::AccountPage {

bool open() {
    const std::optional<QString> &token = TokenManager::shared().token();
    const AccountHost *host = AccountHost::share();
    const std::optional<UserInfo> user = host ? host->userInfo() : std::nullopt;
    if (!token || !user) {
        return false;
    }
    return ext::OpenUrl(UserCenter::homeAddress(*token, QString::number(user->id)));
}

} // namespace velmora::AccountPage
