#include "kit/update/KXUpdateManager.h"

#include "foundation/bundle/Workspace.h"
#include "kit/update/KXUpdateLocalizedString.h"
#include "kit/update/KXUpdateWindowController.h"
#include "platform/core/BundleInfo.h"
#include "platform/core/Services.h"
#include "platform/defaults/DefaultsStore.h"
#include "widgets/alert/Alert.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrlQuery>

namespace velmora {
namespace {

Q_LOGGING_CATEGORY(lcUpdate, "velmora.kit.update")

// The same limits as the program's other requests.
constexpr int kTimeoutMs = 30'000;

std::optional<QUrl> underSite(const QString &setting, const QString &path) {
    std::optional<QUrl> url = Services::address(setting);
    if (!url) {
        return std::nullopt;
    }
    QString base = url->path(QUrl::FullyEncoded);
    while (base.endsWith(QLatin1Char('/'))) {
        base.chop(1);
    }
    url->setPath(base + path, QUrl::StrictMode);
    url->setQuery(QString());
    url->setFragment(QString());
    return url;
}

QString encodedSegment(const QString &text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

KXUpdateManager &KXUpdateManager::share() {
    static auto *manager = new KXUpdateManager(BundleInfo::version(), DefaultsStore::standard());
    return *manager;
}

KXUpdateManager::KXUpdateManager(QString runningVersion, std::shared_ptr<DefaultsStore> defaults,
                                 QObject *parent)
    : QObject(parent), m_runningVersion(std::move(runningVersion)), m_defaults(std::move(defaults)),
      m_network(new QNetworkAccessManager(this)) {}

KXUpdateManager::~KXUpdateManager() = default;

void KXUpdateManager::setAppID(const QString &appID) {
    m_appID = appID;
}

std::optional<QUrl> KXUpdateManager::appStoreUrl() const {
    if (m_appID.isEmpty()) {
        return std::nullopt;
    }
    return underSite(kSiteSetting, QStringLiteral("/cn/app/id") + encodedSegment(m_appID));
}

std::optional<QUrl> KXUpdateManager::appUpdateUrl() const {
    if (m_appID.isEmpty()) {
        return std::nullopt;
    }
    std::optional<QUrl> url = underSite(kLookupSetting, QStringLiteral("/lookup"));
    if (!url) {
        return std::nullopt;
    }
    const QLocale::Territory territory = QLocale::system().territory();
    const QString country =
        territory == QLocale::AnyTerritory ? QString() : QLocale::territoryToCode(territory).toLower();
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("id"), m_appID);
    query.addQueryItem(QStringLiteral("country"), country);
    query.addQueryItem(QStringLiteral("entity"), QStringLiteral("desktopSoftware"));
    url->setQuery(query);
    return url;
}

void KXUpdateManager::checkForUpdatesInBackground() {
    checkForUpdatesWithPrompt(false);
}

void KXUpdateManager::checkForUpdates(QObject *) {
    checkForUpdatesWithPrompt(true);
}

void KXUpdateManager::checkForUpdatesWithPrompt(bool prompt) {
    const std::optional<QUrl> url = appUpdateUrl();
    if (!url) {
        return;
    }
    QNetworkRequest request(*url);
    request.setTransferTimeout(kTimeoutMs);
    QNetworkReply *reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply, prompt] { handle(reply, prompt); });
}

void KXUpdateManager::handle(QNetworkReply *reply, bool prompt) {
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcUpdate).noquote() << "check new version error :" << reply->errorString();
        Q_EMIT checkFinished();
        return;
    }
    const std::optional<StoreRelease> release = parseLookup(reply->readAll());
    if (release) {
        if (isNewerVersion(release->version, m_runningVersion)) {
            showNewVersion(release->version, release->releaseNotes);
        } else if (prompt) {
            showCurrentVersionIsLatestAlert();
        }
    }
    Q_EMIT checkFinished();
}

bool KXUpdateManager::isNewerVersion(const QString &storeVersion, const QString &runningVersion) {
    return ext::compareVersions(storeVersion, runningVersion) > 0;
}

std::optional<KXUpdateManager::StoreRelease> KXUpdateManager::parseLookup(const QByteArray &answer) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(answer, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    const QJsonValue count = object.value(QStringLiteral("resultCount"));
    const QJsonArray results = object.value(QStringLiteral("results")).toArray();
    if (!count.isDouble() || count.toDouble() < 1 || results.isEmpty() || !results.first().isObject()) {
        return std::nullopt;
    }
    const QJsonObject first = results.first().toObject();
    const QJsonValue version = first.value(QStringLiteral("version"));
    if (!version.isString() || version.toString().isEmpty()) {
        return std::nullopt;
    }
    return StoreRelease{version.toString(), first.value(QStringLiteral("releaseNotes")).toString()};
}

void KXUpdateManager::showNewVersion(const QString &version, const QString &info) {
    const std::optional<QString> skipped = m_defaults->string(kSkipVersionKey);
    if (skipped && !skipped->isEmpty() && *skipped == version) {
        return;
    }
    // The window deletes itself when closed; nothing else needs to keep it.
    auto *window = new KXUpdateWindowController(*this);
    window->showNewVersion(version, info, m_skipEnable);
    window->show();
    window->raise();
    window->activateWindow();
}

void KXUpdateManager::showCurrentVersionIsLatestAlert() {
    const QString latest = KXUpdateLocalizedString(QStringLiteral("Latest version"));
    const QString text = m_runningVersion.isEmpty() ? latest : m_runningVersion + QLatin1Char(' ') + latest;
    (void)Alert::showModal(KXUpdateLocalizedString(QStringLiteral("Kind tips")), text, nullptr,
                           {KXUpdateLocalizedString(QStringLiteral("Sure"))});
}

} // namespace velmora
