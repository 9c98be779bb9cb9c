#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

class Clock;
class Keychain;

/// The one store of the sign-in: the access token that every request carries, the refresh token, the user id,
/// whether the sign-in lasts across launches (automatic login), and the account and password that the login
/// form remembers.
///
/// The sign-in lives in memory and, with automatic login, in the keyring. The keyring answers later: creation
/// starts reading the stored sign-in and returns at once; until it has answered the store is signed out and
/// isLoaded() is false. Without a keyring the sign-in lasts for this run only, and nothing is written
/// anywhere else. Every operation runs on the main thread.
///
/// Each sign-in has its own generation number: answers that belong to a sign-in that has ended (a refresh, a
/// user record) are dropped by comparing it.
class TokenManager : public QObject {
    Q_OBJECT
public:
    /// The store that the request layer uses; made on first use over the keyring service of the program's
    /// identifier. useShared() puts another in its place (null: the default one again).
    static TokenManager &shared();
    static void useShared(TokenManager *store);

    /// A store over the keyring items of that service; it starts reading the stored sign-in at once.
    explicit TokenManager(const QString &keychainService, QObject *parent = nullptr);
    ~TokenManager() override;

    /// The clock of the delays (0.1 s before repeats, 0.05 s before the local sign-out, 1 s of the filter).
    void setClock(Clock &clock);

    [[nodiscard]] const std::optional<QString> &token() const { return m_token; }
    [[nodiscard]] const std::optional<QString> &refreshToken() const { return m_refreshToken; }
    [[nodiscard]] const std::optional<QString> &userId() const { return m_userId; }
    [[nodiscard]] bool autoLogin() const { return m_autoLogin; }
    /// A token is held and not empty.
    [[nodiscard]] bool isLogin() const;
    [[nodiscard]] quint64 signInGeneration() const { return m_generation; }
    [[nodiscard]] bool isRefreshing() const { return m_isRefreshing; }

    /// The stored sign-in has been read, or a sign-in or sign-out since has made it moot.
    [[nodiscard]] bool isLoaded() const { return m_loaded; }
    /// Runs the action once the store is loaded: later on the event loop, never inside this call.
    void whenLoaded(const QObject *context, std::function<void()> action);
    /// As above, but waits `limit` at most on the store's clock; the action then runs once, with whatever
    /// the store holds by then.
    void whenLoaded(const QObject *context, std::chrono::milliseconds limit, std::function<void()> action);
    /// Runs the action once every keyring operation asked for so far has been answered.
    void whenKeychainIdle(const QObject *context, std::function<void()> action);

    /// Keeps a request that must wait for a new token and starts a refresh unless one is running. After a
    /// successful refresh the completions run in the order they came, 0.1 s after its answer; after a failed
    /// one, or when the sign-in ends first, every `dropped` runs instead and the user is signed out.
    void requestRefresh(std::function<void()> completion, std::function<void()> dropped = {});

    /// Signs out: tells the server (with the token still in the header), then 0.05 s later forgets the
    /// sign-in and posts "NotificationNameLogout". A call within 1 s of the previous one is dropped.
    void logout();

    /// Stores a new sign-in. With automatic login it is also written to the keyring; without, the keyring's
    /// sign-in of an earlier account is removed, so that the next launch does not become that account.
    void setToken(const QString &token, const QString &refreshToken, const QString &userId, bool autoLogin);

    using TextCompletion = std::function<void(const std::optional<QString> &)>;
    /// The items as the keyring holds them; a missing item or a keyring error gives none.
    void getToken(const QObject *context, TextCompletion completion);
    void getRefreshToken(const QObject *context, TextCompletion completion);
    void getUserId(const QObject *context, TextCompletion completion);

    /// Forgets the sign-in in memory and removes its three items from the keyring, trying every one of them.
    /// `autoLogin` keeps its value.
    void deleteToken();

    /// Remembers the login form's account (the phone number) and password in the keyring.
    void save(const QString &account, const QString &password);
    using AccountCompletion = std::function<void(const std::optional<std::pair<QString, QString>> &)>;
    /// Both remembered values, or none unless both are there.
    void getAccountAndPassword(const QObject *context, AccountCompletion completion);
    /// Forgets them, trying both items.
    void deleteAccountAndPassword();

Q_SIGNALS:
    /// The stored sign-in has been read (see isLoaded()).
    void loaded();

private:
    struct Waiting {
        std::function<void()> completion;
        std::function<void()> dropped;
    };

    void startRefresh();
    void finishRefresh(bool success, quint64 generation);
    void endSignIn();
    void storeTokens(const QString &token, const QString &refreshToken, const QString &userId);
    void markLoaded();
    void readItem(const QString &key, const QString &what, TextCompletion completion);
    void writeItems(const std::vector<std::pair<QString, QString>> &items, const QString &what,
                    const std::function<bool()> &stillWanted);
    /// Removes every item; the log says "<logName> success" or "<logName> error: " with the error.
    void removeItems(const QStringList &keys, const QString &logName);
    void keychainStarted();
    void keychainFinished();
    std::function<void()> &logoutAction();

    Keychain *m_keychain;
    Clock *m_clock;
    std::optional<QString> m_token;
    std::optional<QString> m_refreshToken;
    std::optional<QString> m_userId;
    bool m_autoLogin = true;
    // Only a sign-in made with automatic login (or read back from the keyring) may be refreshed.
    bool m_refreshable = false;
    bool m_isRefreshing = false;
    std::vector<Waiting> m_pendingTasks;
    quint64 m_generation = 1;
    quint64 m_accountGeneration = 0;
    bool m_loaded = false;
    int m_keychainBusy = 0;
    std::vector<std::function<void()>> m_idleWaiters;
    std::function<void()> m_logoutAction;
};

} // namespace velmora
