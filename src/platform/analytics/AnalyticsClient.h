#pragma once

#include "platform/analytics/AnalyticsEvent.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace velmora {

/// Sends usage events and crash reports to the analytics endpoint as JSON batches.
///
/// Without an endpoint it does nothing at all: no event is kept, no crash handler is installed and no report
/// is sent. With one, events wait in a bounded queue and go out together, one request at a time with a short
/// time-out; an event that finds the queue full is dropped. Nothing here ever waits for the network, so a
/// dead or hung server costs the program nothing but the events it loses.
///
/// Body of a request: {"app", "version", "build", "system", "session", "events": [{"name", "time",
/// "properties"}]} or, for crash reports, the same with "crashes": [...] in place of "events". The secret
/// goes in the header "App-Secret" and is never written anywhere else.
class AnalyticsClient : public QObject {
    Q_OBJECT

public:
    struct Options {
        /// Absent: nothing is sent or queued.
        std::optional<QUrl> endpoint;
        QString secret;
        /// Events held at most, those of a request in flight included.
        qsizetype capacity = 500;
        /// Events in one request at most; a full batch goes out at once.
        qsizetype batchSize = 50;
        /// How long the first event of a batch waits for others, and the pause after a failed request.
        std::chrono::milliseconds flushDelay{std::chrono::seconds(30)};
        /// A request with no progress for this long is given up.
        std::chrono::milliseconds timeout{std::chrono::seconds(10)};
        /// Where crash reports are left; empty: no crash handler, no reports sent.
        QString crashFolder;
        /// Reports kept waiting at most; older ones are deleted unsent.
        qsizetype crashReportsKept = 5;
        /// The time an event gets.
        std::function<QDateTime()> clock;
    };

    /// The options that services.conf gives ("analytics/endpoint", "analytics/secret"), with crash reports in
    /// the cache folder.
    [[nodiscard]] static Options optionsFromServices();

    /// The program's client, made on first use from services.conf and owned by the application object.
    [[nodiscard]] static AnalyticsClient &shared();

    explicit AnalyticsClient(Options options, QObject *parent = nullptr);
    ~AnalyticsClient() override;

    [[nodiscard]] bool isEnabled() const { return m_options.endpoint.has_value(); }

    /// Installs the crash handler and sends the reports that an earlier crash left. Does nothing when
    /// disabled.
    void start();

    /// Queues one event; returns at once.
    void trackEvent(const QString &name, const QMap<QString, QString> &properties = {});

    /// Sends the queued events now instead of after the delay, unless a request is in flight.
    void flush();

    /// The events that wait, oldest first (those of a request in flight are not among them).
    [[nodiscard]] QList<AnalyticsEvent> queuedEvents() const { return m_queue; }
    /// Events lost since this client was made: they found the queue full.
    [[nodiscard]] qsizetype droppedCount() const { return m_dropped; }
    /// True while a request is in flight.
    [[nodiscard]] bool isSending() const { return !m_reply.isNull(); }

Q_SIGNALS:
    /// A batch of events was answered with success, or failed (refused, timed out, an error status).
    void batchFinished(bool delivered, qsizetype eventCount);
    /// The crash reports found at start were answered; delivered ones are deleted.
    void crashReportsFinished(bool delivered, qsizetype reportCount);

private:
    void scheduleFlush(std::chrono::milliseconds delay);
    void sendEvents();
    void sendCrashReports();
    void onEventsAnswered(QNetworkReply *reply, const QList<AnalyticsEvent> &batch);
    QNetworkReply *post(const QByteArray &body);
    [[nodiscard]] QJsonObject envelope() const;

    Options m_options;
    QNetworkAccessManager *m_network;
    QTimer m_flushTimer;
    QList<AnalyticsEvent> m_queue;
    qsizetype m_inFlight = 0;
    qsizetype m_dropped = 0;
    QPointer<QNetworkReply> m_reply;
    QPointer<QNetworkReply> m_crashReply;
    QString m_session;
};

} // namespace velmora
