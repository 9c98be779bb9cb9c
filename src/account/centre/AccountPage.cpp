#include "account/centre/AccountPage.h"

#include "account/AccountHost.h"
#include "account/service/API.h"
#include "account/service/TokenManager.h"
#include "foundation/localization/Localization.h"
#include "foundation/process/Process.h"
#include "widgets/hud/Hud.h"

#include <QWidget>

namespace velmora::AccountPage {

bool open(QWidget *anchor) {
    const std::optional<QString> &token = TokenManager::shared().token();
    const AccountHost *host = AccountHost::share();
    const std::optional<UserInfo> user = host ? host->userInfo() : std::nullopt;
    if (!token || !user) {
        return false;
    }
    if (API::baseAddress(QStringLiteral("account/centre")).isEmpty()) {
        Hud::showText(KXLocalizedString(QStringLiteral("The address of this page is not set")),
                      anchor != nullptr ? anchor->window() : nullptr);
        return false;
    }
    return ext::OpenUrl(UserCenter::homeAddress(*token, QString::number(user->id)));
}

} // namespace velmora::AccountPage
