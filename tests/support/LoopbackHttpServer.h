#pragma once

#include "support/HttpWire.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>
#include <QUrl>

namespace velmora::test {

/// A small HTTP/1.1 server on 127.0.0.1 for tests of code that talks to a web service. It records every
/// request and answers each with the status set, or, while silent, accepts the connection and never answers.
class LoopbackHttpServer : public QObject {
    Q_OBJECT

public:
    using Request = HttpRequest;

    explicit LoopbackHttpServer(QObject *parent = nullptr);

    /// "http://127.0.0.1:<port>" followed by the path.
    [[nodiscard]] QUrl url(const QString &path = QStringLiteral("/")) const;

    void setStatus(int status) { m_status = status; }
    void setResponseBody(const QByteArray &body) { m_body = body; }
    /// While silent, requests are recorded but never answered.
    void setSilent(bool silent) { m_silent = silent; }

    [[nodiscard]] const QList<Request> &requests() const { return m_requests; }
    /// Waits, running the event loop, until at least `count` requests have come; false after the time-out.
    bool waitForRequests(qsizetype count, int timeoutMs = 10000);

    /// A loopback address on which nothing listens: connections to it are refused.
    [[nodiscard]] static QUrl deadUrl();

Q_SIGNALS:
    void requestReceived();

private:
    void onReadyRead(QTcpSocket *socket);

    QTcpServer m_server;
    QMap<QTcpSocket *, QByteArray> m_buffers;
    QList<Request> m_requests;
    QByteArray m_body;
    int m_status = 200;
    bool m_silent = false;
};

} // namespace velmora::test
