#include "platform/analytics/AnalyticsClient.h"

#include "platform/analytics/CrashReports.h"
#include "platform/core/BundleInfo.h"
#include "platform/core/Services.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QUuid>

namespace velmora {

namespace {

bool succeeded(QNetworkReply *reply) {
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
}

QJsonObject toJson(const AnalyticsEvent &event) {
    QJsonObject properties;
    for (auto it = event.properties.cbegin(); it != event.properties.cend(); ++it) {
        properties.insert(it.key(), it.value());
    }
    QJsonObject object{{QStringLiteral("name"), event.name},
                       {QStringLiteral("time"), event.time.toUTC().toString(Qt::ISODateWithMs)}};
    if (!properties.isEmpty()) {
        object.insert(QStringLiteral("properties"), properties);
    }
    return object;
}

} // namespace

AnalyticsClient::Options AnalyticsClient::optionsFromServices() {
    Options options;
    options.endpoint = Services::address(QStringLiteral("analytics/endpoint"));
    options.secret = Services::value(QStringLiteral("analytics/secret"));
    options.crashFolder = CrashReports::defaultFolder();
    return options;
}

AnalyticsClient &AnalyticsClient::shared() {
    static QPointer<AnalyticsClient> instance;
    if (!instance) {
        instance = new AnalyticsClient(optionsFromServices(), QCoreApplication::instance());
    }
    return *instance;
}

AnalyticsClient::AnalyticsClient(Options options, QObject *parent)
    : QObject(parent), m_options(std::move(options)), m_network(new QNetworkAccessManager(this)),
      m_session(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    if (!m_options.clock) {
        m_options.clock = [] { return QDateTime::currentDateTimeUtc(); };
    }
    m_options.capacity = std::max<qsizetype>(1, m_options.capacity);
    m_options.batchSize = std::clamp<qsizetype>(m_options.batchSize, 1, m_options.capacity);
    m_flushTimer.setSingleShot(true);
    connect(&m_flushTimer, &QTimer::timeout, this, &AnalyticsClient::flush);
}

AnalyticsClient::~AnalyticsClient() = default;

void AnalyticsClient::start() {
    if (!isEnabled() || m_options.crashFolder.isEmpty()) {
        return;
    }
    CrashReports::trim(m_options.crashFolder, m_options.crashReportsKept);
    sendCrashReports();
    CrashReports::install(m_options.crashFolder);
}

void AnalyticsClient::trackEvent(const QString &name, const QMap<QString, QString> &properties) {
    if (!isEnabled()) {
        return;
    }
    if (m_queue.size() + m_inFlight >= m_options.capacity) {
        ++m_dropped;
        return;
    }
    m_queue.append({name, properties, m_options.clock()});
    if (isSending()) {
        return;
    }
    if (m_queue.size() >= m_options.batchSize) {
        scheduleFlush(std::chrono::milliseconds(0));
    } else if (!m_flushTimer.isActive()) {
        scheduleFlush(m_options.flushDelay);
    }
}

void AnalyticsClient::flush() {
    m_flushTimer.stop();
    if (isEnabled() && !isSending() && !m_queue.isEmpty()) {
        sendEvents();
    }
}

void AnalyticsClient::scheduleFlush(std::chrono::milliseconds delay) {
    m_flushTimer.start(delay);
}

QJsonObject AnalyticsClient::envelope() const {
    return {{QStringLiteral("app"), BundleInfo::identifier()},
            {QStringLiteral("version"), BundleInfo::version()},
            {QStringLiteral("build"), BundleInfo::build()},
            {QStringLiteral("system"), QSysInfo::prettyProductName()},
            {QStringLiteral("session"), m_session}};
}

QNetworkReply *AnalyticsClient::post(const QByteArray &body) {
    QNetworkRequest request(*m_options.endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QString(BundleInfo::name() + QLatin1Char('/') + BundleInfo::version()));
    if (!m_options.secret.isEmpty()) {
        request.setRawHeader("App-Secret", m_options.secret.toUtf8());
    }
    // A redirect would carry the secret to an address that services.conf does not name.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(m_options.timeout.count()));
    return m_network->post(request, body);
}

void AnalyticsClient::sendEvents() {
    QList<AnalyticsEvent> batch = m_queue.mid(0, m_options.batchSize);
    m_queue.remove(0, batch.size());
    m_inFlight = batch.size();
    QJsonArray events;
    for (const AnalyticsEvent &event : batch) {
        events.append(toJson(event));
    }
    QJsonObject body = envelope();
    body.insert(QStringLiteral("events"), events);
    QNetworkReply *reply = post(QJsonDocument(body).toJson(QJsonDocument::Compact));
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, batch = std::move(batch)] { onEventsAnswered(reply, batch); });
}

void AnalyticsClient::onEventsAnswered(QNetworkReply *reply, const QList<AnalyticsEvent> &batch) {
    reply->deleteLater();
    m_reply.clear();
    m_inFlight = 0;
    const bool delivered = succeeded(reply);
    if (!delivered) {
        // The batch was counted against the capacity while in flight, so it fits back in front.
        m_queue = batch + m_queue;
    }
    const qsizetype count = batch.size();
    if (!m_queue.isEmpty()) {
        const bool full = m_queue.size() >= m_options.batchSize;
        scheduleFlush(delivered && full ? std::chrono::milliseconds(0) : m_options.flushDelay);
    }
    Q_EMIT batchFinished(delivered, count);
}

void AnalyticsClient::sendCrashReports() {
    QStringList paths;
    QJsonArray crashes;
    for (const QString &path : CrashReports::pending(m_options.crashFolder)) {
        if (const auto report = CrashReports::read(path)) {
            crashes.append(*report);
            paths << path;
        } else {
            QFile::remove(path);
        }
    }
    if (crashes.isEmpty()) {
        return;
    }
    QJsonObject body = envelope();
    body.insert(QStringLiteral("crashes"), crashes);
    QNetworkReply *reply = post(QJsonDocument(body).toJson(QJsonDocument::Compact));
    m_crashReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, paths] {
        reply->deleteLater();
        const bool delivered = succeeded(reply);
        if (delivered) {
            for (const QString &path : paths) {
                QFile::remove(path);
            }
        }
        Q_EMIT crashReportsFinished(delivered, paths.size());
    });
}

} // namespace velmora
