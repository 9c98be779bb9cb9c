#include "account/service/TokenManager.h"

#include "account/service/API.h"
#include "account/service/AccountEnums.h"
#include "account/service/AccountNotifications.h"
#include "account/service/Device.h"
#include "account/service/HTTP.h"
#include "foundation/bookkeeping/ObjectNotifications.h"
#include "foundation/log/KXLog.h"
#include "foundation/timing/BurstFilter.h"
#include "foundation/timing/Clock.h"
#include "platform/core/BundleInfo.h"
#include "platform/keychain/Keychain.h"

#include <QCoreApplication>
#include <QPointer>

#include <memory>
#include <utility>

namespace velmora {
namespace {

const QString kToken = QStringLiteral("Token");
const QString kRefreshToken = QStringLiteral("RefreshToken");
const QString kUserId = QStringLiteral("UserId");
const QString kAccount = QStringLiteral("Account");
const QString kPassword = QStringLiteral("Password");

constexpr qint64 kRepeatDelayMs = 100;
constexpr qint64 kLocalSignOutDelayMs = 50;
constexpr qint64 kLogoutFilterMs = 1000;

QPointer<TokenManager> &installed() {
    static QPointer<TokenManager> store;
    return store;
}

void logSuccess(const QString &text) {
    KXLog({text}, KXLogStyle::success());
}
// Keyring errors are the keyring's own descriptions; they never hold an item's value.
void logFailure(const QString &text) {
    KXLog({text}, KXLogStyle::failure());
}

std::function<void()> guarded(const QObject *context, std::function<void()> action) {
    const bool hasContext = context != nullptr;
    QPointer<const QObject> guard(context);
    return [hasContext, guard, action = std::move(action)] {
        if (action && !(hasContext && guard.isNull())) {
            action();
        }
    };
}

std::optional<QString> nonEmptyText(const QVariantMap &dict, const QString &key) {
    const auto value = dict.constFind(key);
    if (value == dict.cend() || value.value().metaType().id() != QMetaType::QString ||
        value.value().toString().isEmpty()) {
        return std::nullopt;
    }
    return value.value().toString();
}

} // namespace

TokenManager &TokenManager::shared() {
    if (TokenManager *store = installed()) {
        return *store;
    }
    static QPointer<TokenManager> shared;
    if (shared.isNull()) {
        shared = new TokenManager(BundleInfo::identifier(), QCoreApplication::instance());
    }
    return *shared;
}

void TokenManager::useShared(TokenManager *store) {
    installed() = store;
}

TokenManager::TokenManager(const QString &keychainService, QObject *parent)
    : QObject(parent), m_keychain(new Keychain(keychainService, this)), m_clock(&Clock::system()) {
    // Read the sign-in of an earlier run. Until the keyring answers nobody is signed in; a sign-in or
    // sign-out made meanwhile wins over what comes back.
    struct Restore {
        std::optional<QString> token;
        std::optional<QString> refreshToken;
        std::optional<QString> userId;
        int answers = 0;
    };
    auto restore = std::make_shared<Restore>();
    const quint64 generation = m_generation;
    auto answered = [this, restore, generation] {
        if (++restore->answers < 3 || m_loaded) {
            return;
        }
        if (generation == m_generation && restore->token) {
            m_token = restore->token;
            m_refreshToken = restore->refreshToken;
            m_userId = restore->userId;
            m_refreshable = true;
        }
        markLoaded();
    };
    readItem(kToken, QStringLiteral("getToken"), [restore, answered](const std::optional<QString> &value) {
        restore->token = value;
        answered();
    });
    readItem(kRefreshToken, QStringLiteral("getRefreshToken"),
             [restore, answered](const std::optional<QString> &value) {
                 restore->refreshToken = value;
                 answered();
             });
    readItem(kUserId, QStringLiteral("getUserId"), [restore, answered](const std::optional<QString> &value) {
        restore->userId = value;
        answered();
    });
}

TokenManager::~TokenManager() {
    if (installed() == this) {
        installed() = nullptr;
    }
}

void TokenManager::setClock(Clock &clock) {
    m_clock = &clock;
    m_logoutAction = {};
}

bool TokenManager::isLogin() const {
    return m_token && !m_token->isEmpty();
}

void TokenManager::markLoaded() {
    if (m_loaded) {
        return;
    }
    m_loaded = true;
    Q_EMIT loaded();
}

void TokenManager::whenLoaded(const QObject *context, std::function<void()> action) {
    auto run = guarded(context, std::move(action));
    if (m_loaded) {
        QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
        return;
    }
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &TokenManager::loaded, this, [connection, run] {
        QObject::disconnect(*connection);
        run();
    });
}

void TokenManager::whenLoaded(const QObject *context, std::chrono::milliseconds limit,
                              std::function<void()> action) {
    auto pending = std::make_shared<std::function<void()>>(guarded(context, std::move(action)));
    auto runOnce = [pending] {
        if (auto run = std::exchange(*pending, {})) {
            run();
        }
    };
    auto deadline = std::make_shared<ScheduledCall>();
    whenLoaded(this, [runOnce, deadline] {
        deadline->cancel();
        runOnce();
    });
    *deadline = m_clock->callAfter(limit.count(), this, runOnce);
}

void TokenManager::whenKeychainIdle(const QObject *context, std::function<void()> action) {
    auto run = guarded(context, std::move(action));
    if (m_keychainBusy == 0) {
        QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
        return;
    }
    m_idleWaiters.push_back(std::move(run));
}

void TokenManager::keychainStarted() {
    ++m_keychainBusy;
}

void TokenManager::keychainFinished() {
    if (--m_keychainBusy > 0) {
        return;
    }
    auto waiters = std::exchange(m_idleWaiters, {});
    for (auto &waiter : waiters) {
        waiter();
    }
}

// --- the keyring -------------------------------------------------------------------------------------------

void TokenManager::readItem(const QString &key, const QString &what, TextCompletion completion) {
    keychainStarted();
    m_keychain->read(key, this,
                     [this, what, completion = std::move(completion)](const Keychain::Result &result) {
                         std::optional<QString> value;
                         if (result.ok()) {
                             value = result.value;
                         } else if (result.status != Keychain::Status::NotFound) {
                             logFailure(QStringLiteral("TokenManager %1 error: ").arg(what) + result.error);
                         }
                         completion(value);
                         keychainFinished();
                     });
}

void TokenManager::writeItems(const std::vector<std::pair<QString, QString>> &items, const QString &what,
                              const std::function<bool()> &stillWanted) {
    // All writes are queued at once: the keyring carries them out in order, so nothing asked for later can
    // come between them. When one fails the others are taken back, so that the keyring never holds half of
    // it.
    struct Outcome {
        int answers = 0;
        QStringList errors;
    };
    auto outcome = std::make_shared<Outcome>();
    QStringList keys;
    for (const auto &item : items) {
        keys << item.first;
    }
    const int count = int(items.size());
    for (const auto &[key, value] : items) {
        keychainStarted();
        m_keychain->write(key, value, this,
                          [this, outcome, count, keys, what, stillWanted](const Keychain::Result &result) {
                              if (!result.ok()) {
                                  outcome->errors << result.error;
                              }
                              if (++outcome->answers == count) {
                                  if (outcome->errors.isEmpty()) {
                                      logSuccess(QStringLiteral("TokenManager %1 success").arg(what));
                                  } else {
                                      logFailure(QStringLiteral("TokenManager %1 error: ").arg(what) +
                                                 outcome->errors.first());
                                      if (stillWanted()) {
                                          removeItems(keys, QStringLiteral("TokenManager delete ") + what);
                                      }
                                  }
                              }
                              keychainFinished();
                          });
    }
}

void TokenManager::removeItems(const QStringList &keys, const QString &logName) {
    // Every item is tried, whatever became of the one before.
    struct Outcome {
        int answers = 0;
        QStringList errors;
    };
    auto outcome = std::make_shared<Outcome>();
    const int count = int(keys.size());
    for (const QString &key : keys) {
        keychainStarted();
        m_keychain->remove(key, this, [this, outcome, count, logName](const Keychain::Result &result) {
            if (!result.ok() && result.status != Keychain::Status::NotFound) {
                outcome->errors << result.error;
                logFailure(logName + QStringLiteral(" error: ") + result.error);
            }
            if (++outcome->answers == count && outcome->errors.isEmpty()) {
                logSuccess(logName + QStringLiteral(" success"));
            }
            keychainFinished();
        });
    }
}

void TokenManager::getToken(const QObject *context, TextCompletion completion) {
    QPointer<const QObject> guard(context);
    readItem(kToken, QStringLiteral("getToken"),
             [guard, completion = std::move(completion)](const std::optional<QString> &value) {
                 if (guard && completion) {
                     completion(value);
                 }
             });
}

void TokenManager::getRefreshToken(const QObject *context, TextCompletion completion) {
    QPointer<const QObject> guard(context);
    readItem(kRefreshToken, QStringLiteral("getRefreshToken"),
             [guard, completion = std::move(completion)](const std::optional<QString> &value) {
                 if (guard && completion) {
                     completion(value);
                 }
             });
}

void TokenManager::getUserId(const QObject *context, TextCompletion completion) {
    QPointer<const QObject> guard(context);
    readItem(kUserId, QStringLiteral("getUserId"),
             [guard, completion = std::move(completion)](const std::optional<QString> &value) {
                 if (guard && completion) {
                     completion(value);
                 }
             });
}

// --- sign-in and sign-out ----------------------------------------------------------------------------------

void TokenManager::endSignIn() {
    ++m_generation;
    if (!m_isRefreshing) {
        return;
    }
    // The refresh under way belongs to the sign-in that has ended: its answer will be ignored, and what waits
    // for it will never run.
    m_isRefreshing = false;
    auto tasks = std::exchange(m_pendingTasks, {});
    for (Waiting &task : tasks) {
        if (task.dropped) {
            task.dropped();
        }
    }
}

void TokenManager::storeTokens(const QString &token, const QString &refreshToken, const QString &userId) {
    m_token = token;
    m_refreshToken = refreshToken;
    m_userId = userId;
}

void TokenManager::setToken(const QString &token, const QString &refreshToken, const QString &userId,
                            bool autoLogin) {
    endSignIn();
    storeTokens(token, refreshToken, userId);
    m_autoLogin = autoLogin;
    m_refreshable = autoLogin;
    markLoaded();
    if (autoLogin) {
        const quint64 generation = m_generation;
        writeItems({{kToken, token}, {kRefreshToken, refreshToken}, {kUserId, userId}},
                   QStringLiteral("saveToken"), [this, generation] { return generation == m_generation; });
    } else {
        removeItems({kToken, kRefreshToken, kUserId}, QStringLiteral("KXTool deleteToken"));
    }
}

void TokenManager::deleteToken() {
    m_token.reset();
    m_refreshToken.reset();
    m_userId.reset();
    m_refreshable = false;
    endSignIn();
    markLoaded();
    removeItems({kToken, kRefreshToken, kUserId}, QStringLiteral("KXTool deleteToken"));
}

void TokenManager::save(const QString &account, const QString &password) {
    const quint64 generation = ++m_accountGeneration;
    writeItems({{kAccount, account}, {kPassword, password}}, QStringLiteral("save account and password"),
               [this, generation] { return generation == m_accountGeneration; });
}

void TokenManager::getAccountAndPassword(const QObject *context, AccountCompletion completion) {
    auto account = std::make_shared<std::optional<QString>>();
    QPointer<const QObject> guard(context);
    readItem(kAccount, QStringLiteral("get account"),
             [account](const std::optional<QString> &value) { *account = value; });
    readItem(kPassword, QStringLiteral("get password"),
             [account, guard, completion = std::move(completion)](const std::optional<QString> &value) {
                 if (!guard || !completion) {
                     return;
                 }
                 if (*account && value) {
                     completion(std::pair{**account, *value});
                 } else {
                     completion(std::nullopt);
                 }
             });
}

void TokenManager::deleteAccountAndPassword() {
    ++m_accountGeneration;
    removeItems({kAccount, kPassword}, QStringLiteral("TokenManager delete account and password"));
}

std::function<void()> &TokenManager::logoutAction() {
    if (!m_logoutAction) {
        QPointer<TokenManager> self(this);
        m_logoutAction = BurstFilter::once(
            kLogoutFilterMs, this,
            [self] {
                if (!self) {
                    return;
                }
                // Built now, so the server hears the token that is ending.
                HTTP::get(API::exit(), std::nullopt, nullptr,
                          [](bool success, const std::optional<HTTPResponseData> &response) {
                              if (success) {
                                  logSuccess(QStringLiteral("TokenManager 退出登录成功"));
                              } else {
                                  logFailure(QStringLiteral("TokenManager 退出登录失败: ") +
                                             (response ? response->msg : QString()));
                              }
                          });
                // From here on, late answers of this sign-in are dropped.
                self->endSignIn();
                self->m_clock->callAfter(kLocalSignOutDelayMs, self, [self] {
                    self->deleteToken();
                    postNotificationWithName(AccountNotifications::kLogout);
                });
            },
            *m_clock);
    }
    return m_logoutAction;
}

void TokenManager::logout() {
    logoutAction()();
}

// --- refreshing --------------------------------------------------------------------------------------------

void TokenManager::requestRefresh(std::function<void()> completion, std::function<void()> dropped) {
    m_pendingTasks.push_back({std::move(completion), std::move(dropped)});
    if (m_isRefreshing) {
        return;
    }
    m_isRefreshing = true;
    startRefresh();
}

void TokenManager::startRefresh() {
    const quint64 generation = m_generation;
    if (!m_refreshable || !m_refreshToken || m_refreshToken->isEmpty() || !m_userId || m_userId->isEmpty()) {
        // A sign-in kept without automatic login cannot be refreshed.
        QMetaObject::invokeMethod(
            this, [this, generation] { finishRefresh(false, generation); }, Qt::QueuedConnection);
        return;
    }
    const QString userId = *m_userId;
    QVariantMap device = HTTP::userDevice();
    device.remove(QStringLiteral("deviceModelIdentifier"));
    device.remove(QStringLiteral("serialNumber"));
    const HTTPParameter body(QVariantMap{
        {QStringLiteral("refreshToken"), *m_refreshToken},
        {QStringLiteral("userId"), userId},
        {QStringLiteral("deviceUuid"), Device::uuid()},
        {QStringLiteral("productCode"), AccountEnums::rawValue(kProductCode)},
        {QStringLiteral("userDevice"), device},
    });
    // Straight through the session: no common parameters, no "token" header.
    HTTP::session().send(
        "POST", QUrl(API::refreshToken()), {{"Content-Type", "application/json"}}, body.jsonBody(), this,
        [this, generation, userId](const HTTPSession::Transfer &transfer) {
            if (generation != m_generation) {
                return; // the sign-in ended while the refresh was out
            }
            if (transfer.kind != HTTPSession::Transfer::Kind::answered) {
                logFailure(QStringLiteral("TokenRefreshManager 刷新token 失败: ") + transfer.error);
                finishRefresh(false, generation);
                return;
            }
            const auto object = HTTPResponseData::jsonObject(transfer.body);
            if (!object) {
                logFailure(QStringLiteral("TokenRefreshManager 刷新token 解析json失败"));
                finishRefresh(false, generation);
                return;
            }
            const HTTPResponseData response(*object);
            const auto data = response.dataObject();
            const auto token = data ? nonEmptyText(*data, QStringLiteral("tokenValue")) : std::nullopt;
            const auto refresh = data ? nonEmptyText(*data, QStringLiteral("refreshToken")) : std::nullopt;
            if (!HTTPCodes::isSuccess(response.code) || !token || !refresh) {
                logFailure(QStringLiteral("TokenRefreshManager 刷新token 返回信息错误: %1 ")
                               .arg(HTTPCodes::rawValue(response.code)) +
                           response.msg);
                finishRefresh(false, generation);
                return;
            }
            logSuccess(QStringLiteral("TokenRefreshManager 刷新token 获取到新的 token: "));
            storeTokens(*token, *refresh, userId);
            if (m_autoLogin) {
                writeItems({{kToken, *token}, {kRefreshToken, *refresh}, {kUserId, userId}},
                           QStringLiteral("saveToken"),
                           [this, generation] { return generation == m_generation; });
            }
            finishRefresh(true, generation);
        });
}

void TokenManager::finishRefresh(bool success, quint64 generation) {
    if (generation != m_generation || !m_isRefreshing) {
        return;
    }
    m_isRefreshing = false;
    auto tasks = std::exchange(m_pendingTasks, {});
    if (success) {
        m_clock->callAfter(kRepeatDelayMs, this, [this, generation, tasks = std::move(tasks)] {
            const bool ended = generation != m_generation;
            for (const Waiting &task : tasks) {
                const auto &action = ended ? task.dropped : task.completion;
                if (action) {
                    action();
                }
            }
        });
        return;
    }
    for (const Waiting &task : tasks) {
        if (task.dropped) {
            task.dropped();
        }
    }
    logout();
}

} // namespace velmora
