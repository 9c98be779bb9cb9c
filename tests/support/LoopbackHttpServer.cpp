#include "support/LoopbackHttpServer.h"

#include <QTcpSocket>
#include <QTest>

namespace velmora::test {

LoopbackHttpServer::LoopbackHttpServer(QObject *parent) : QObject(parent) {
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
                m_buffers.remove(socket);
                socket->deleteLater();
            });
        }
    });
}

QUrl LoopbackHttpServer::url(const QString &path) const {
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(m_server.serverPort());
    url.setPath(path);
    return url;
}

QUrl LoopbackHttpServer::deadUrl() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(probe.serverPort());
    url.setPath(QStringLiteral("/"));
    return url; // the port is free again once the probe is gone
}

bool LoopbackHttpServer::waitForRequests(qsizetype count, int timeoutMs) {
    return QTest::qWaitFor([&] { return m_requests.size() >= count; }, timeoutMs);
}

void LoopbackHttpServer::onReadyRead(QTcpSocket *socket) {
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    // A connection may carry several requests one after another.
    while (auto request = takeHttpRequest(buffer)) {
        m_requests.append(*request);
        if (!m_silent) {
            socket->write(httpResponse(m_status, "application/json", m_body));
        }
        Q_EMIT requestReceived();
    }
}

} // namespace velmora::test
