#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace velmora {

class DefaultsStore;

/// A self-contained update check for a copy sold through a store: asks the store's lookup service for the
/// newest version of the application, and shows a window with its release notes ("Skip This Version",
/// "Cancel", "Update") when it is newer than the running one, or, for a check the user asked for, says
/// that this version is the latest. "Update" opens the application's page on the store's site.
///
/// Two settings of services.conf give the addresses; while one is unset, nothing is sent or opened:
/// - store/lookup: the lookup service (https); a check asks <address>/lookup?id=<appID>&country=<cc>&
///   entity=desktopSoftware.
/// - store/site: the store's site (https); the page is <address>/cn/app/id<appID>.
/// The version the user skipped is kept in the standard defaults under "KXUpdateSkipVersion". Main thread.
class KXUpdateManager : public QObject {
    Q_OBJECT
public:
    static inline const QString kSkipVersionKey = QStringLiteral("KXUpdateSkipVersion");
    static inline const QString kLookupSetting = QStringLiteral("store/lookup");
    static inline const QString kSiteSetting = QStringLiteral("store/site");

    /// The checker of the running program, on the standard defaults.
    static KXUpdateManager &share();

    /// A checker that compares with `runningVersion` and keeps the skipped version in `defaults`.
    KXUpdateManager(QString runningVersion, std::shared_ptr<DefaultsStore> defaults,
                    QObject *parent = nullptr);
    ~KXUpdateManager() override;

    void setAppID(const QString &appID);
    [[nodiscard]] QString appID() const { return m_appID; }
    /// Whether the window offers "Skip This Version"; true from the start.
    [[nodiscard]] bool isSkipEnable() const { return m_skipEnable; }
    void setSkipEnable(bool skipEnable) { m_skipEnable = skipEnable; }
    /// The addresses for the identifier under the current settings; absent without an identifier or setting.
    [[nodiscard]] std::optional<QUrl> appStoreUrl() const;
    [[nodiscard]] std::optional<QUrl> appUpdateUrl() const;

    /// A check nobody asked for: an up-to-date answer says nothing.
    void checkForUpdatesInBackground();
    /// The check of a menu item or button: an up-to-date answer is told.
    void checkForUpdates(QObject *sender = nullptr);
    /// One lookup; `prompt` says whether the user asked. Nothing happens without an identifier or address.
    void checkForUpdatesWithPrompt(bool prompt);

    /// Opens the new-version window unless the user skipped that version.
    void showNewVersion(const QString &version, const QString &info);
    /// Tells the user, in a modal alert, that the running version is the latest.
    void showCurrentVersionIsLatestAlert();

    /// Whether the store's version is newer, comparing numbers part by part (1.10 is newer than 1.9).
    [[nodiscard]] static bool isNewerVersion(const QString &storeVersion, const QString &runningVersion);
    /// The newest version and its notes ("" when none) in a lookup answer; absent for an answer without a
    /// result or a version.
    struct StoreRelease {
        QString version;
        QString releaseNotes;
    };
    [[nodiscard]] static std::optional<StoreRelease> parseLookup(const QByteArray &answer);
    /// The running version this checker compares with.
    [[nodiscard]] QString runningVersion() const { return m_runningVersion; }
    [[nodiscard]] std::shared_ptr<DefaultsStore> defaults() const { return m_defaults; }

Q_SIGNALS:
    /// A lookup's answer has been handled (whatever it said, and after the alert, when one was shown).
    void checkFinished();

private:
    void handle(QNetworkReply *reply, bool prompt);

    QString m_runningVersion;
    std::shared_ptr<DefaultsStore> m_defaults;
    QNetworkAccessManager *m_network = nullptr;
    QString m_appID;
    bool m_skipEnable = true;
};

} // namespace velmora
