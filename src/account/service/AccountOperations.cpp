#include "account/service/AccountOperations.h"

#include "account/AccountHost.h"
#include "account/service/AccountRequests.h"
#include "account/service/TokenManager.h"

#include <QPointer>

namespace velmora::AccountOperations {

void fetchUserRecord(const QString &userId, const QObject *context,
                     std::function<void(const std::optional<UserInfo> &record)> completion) {
    const quint64 signIn = TokenManager::shared().signInGeneration();
    AccountRequests::userRefresh(context, {});
    AccountRequests::getUser(
        userId, context,
        [signIn, completion = std::move(completion)](bool success,
                                                     const std::optional<HTTPResponseData> &response) {
            if (TokenManager::shared().signInGeneration() != signIn) {
                return; // the sign-in ended (or another began) while the record was on its way
            }
            const auto data = success && response ? response->dataObject() : std::nullopt;
            if (completion) {
                completion(data ? std::optional<UserInfo>(UserInfo(*data)) : std::nullopt);
            }
        });
}

void refreshUserInfo(AccountHost &host, const QObject *context) {
    AccountHost *target = &host;
    QPointer<const QObject> guard(context);
    TokenManager::shared().whenLoaded(context, [target, guard] {
        const auto &userId = TokenManager::shared().userId();
        if (!userId) {
            target->setUserInfo(std::nullopt);
            return;
        }
        fetchUserRecord(*userId, guard.data(), [target](const std::optional<UserInfo> &record) {
            if (record) {
                target->setUserInfo(record);
            }
        });
    });
}

} // namespace velmora::AccountOperations
