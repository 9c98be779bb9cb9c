#pragma once

#include "account/service/Device.h"
#include "account/service/HTTPCode.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <functional>
#include <utility>

class QNetworkAccessManager;

namespace velmora {

class Clock;

/// The one HTTP session of the account side: it moves bytes, and knows nothing of envelopes or sign-ins.
///
/// What it guarantees: only an address that may be used (https, or http on loopback) is contacted, and any
/// other answers at once as `cannotFindHost` with no traffic; certificates are checked and never waved
/// through; a redirect is followed only within the same scheme, host and port, so headers never travel to
/// another host; a transfer ends after 30 s without progress or 60 s in all (or sooner, where its caller
/// says so); answers larger than 16 MiB are refused; a machine without network is told apart from a host
/// that does not resolve.
class HTTPSession : public QObject {
    Q_OBJECT
public:
    using Header = std::pair<QByteArray, QByteArray>;

    /// What became of one transfer.
    struct Transfer {
        enum class Kind {
            /// A status from 200 to 299, with its body.
            answered,
            /// A transfer failure with the code it stands for.
            networkError,
            /// Any other failure: a status outside 200 to 299, a refused redirect, an oversized answer.
            failed,
        };
        Kind kind = Kind::failed;
        int status = 0;
        QByteArray body;
        HTTPCode networkCode = HTTPCode::unknown;
        /// A short name of the failure for the log; it never holds the address or any content.
        QString error;
    };
    using Completion = std::function<void(const Transfer &)>;

    static constexpr qint64 kRequestTimeoutMs = 30000;
    static constexpr qint64 kResourceTimeoutMs = 60000;
    static constexpr qint64 kMaximumBodyBytes = 16 << 20;

    explicit HTTPSession(QObject *parent = nullptr);
    ~HTTPSession() override;

    /// Sends one request. The completion runs once, later, on this object's thread, unless `context` has
    /// gone by then (a null context means no owner). `limitMs` is how long the whole transfer may take; the
    /// time-out without progress never outlasts it.
    void send(const QByteArray &method, const QUrl &url, const QList<Header> &headers, const QByteArray &body,
              const QObject *context, Completion completion, qint64 limitMs = kResourceTimeoutMs);

    /// The clock that measures the time-outs; tests hand in a manual one.
    void setClock(Clock &clock);
    [[nodiscard]] Clock &clock() const { return *m_clock; }

    /// Whether this machine has any network: a host that cannot be looked up, or reached, from a machine
    /// without one answers as `notConnectedToInternet` rather than `cannotFindHost`. Asked only on such a
    /// failure; tests hand in the answer.
    using NetworkCheck = std::function<bool()>;
    void setNetworkCheck(NetworkCheck check);
    /// The check in use unless another is handed in, over this machine's interfaces and its network
    /// monitor.
    [[nodiscard]] static bool machineHasNetwork();
    /// The rule beneath it. The interfaces decide (see Device::hasNetwork): a monitor that says disconnected
    /// while an interface has a carrier and a route is wrong (one that is not told about every interface),
    /// and one that says connected while none has is too. Only when the interfaces could not be read at all
    /// (an empty list) does the monitor's answer count.
    [[nodiscard]] static bool machineHasNetwork(const QList<Device::NetworkInterface> &interfaces,
                                                bool monitorSaysDisconnected);

    /// Further certificate authorities to trust besides the system's: for a test server's own certificate.
    /// Connections are kept per host, so this holds for hosts not contacted yet.
    void addTrustedCertificates(const QList<QSslCertificate> &certificates);

Q_SIGNALS:
    /// A request of the request layer ended without its callback: the sign-in it belonged to has ended.
    /// Whatever shows that the request is under way (a spinner, a list loading) should stop.
    void requestDropped(quint64 requestId);

private:
    QNetworkAccessManager *m_manager;
    Clock *m_clock;
    NetworkCheck m_networkCheck;
    QList<QSslCertificate> m_extraCertificates;
};

} // namespace velmora
