#include "account/service/HTTPSession.h"

#include "account/service/Device.h"
#include "foundation/timing/Clock.h"
#include "platform/core/BundleInfo.h"
#include "platform/core/Services.h"
#include "platform/network/NetworkReachability.h"

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslError>

#include <algorithm>
#include <memory>

namespace velmora {
namespace {

using Transfer = HTTPSession::Transfer;

struct Flight {
    QUrl url;
    ScheduledCall idle;
    ScheduledCall total;
    bool timedOut = false;
    bool redirectRefused = false;
    bool tooLarge = false;
    QList<QSslError> sslErrors;
};

bool sameOrigin(const QUrl &a, const QUrl &b) {
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           a.port(a.scheme() == QLatin1String("https") ? 443 : 80) ==
               b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

HTTPCode certificateCode(const QList<QSslError> &errors) {
    bool badDate = false;
    for (const QSslError &error : errors) {
        switch (error.error()) {
        case QSslError::SelfSignedCertificate:
        case QSslError::SelfSignedCertificateInChain:
        case QSslError::UnableToGetLocalIssuerCertificate:
        case QSslError::UnableToGetIssuerCertificate:
        case QSslError::UnableToVerifyFirstCertificate:
        case QSslError::CertificateUntrusted:
        case QSslError::CertificateRejected:
        case QSslError::CertificateRevoked:
        case QSslError::InvalidCaCertificate:
        case QSslError::HostNameMismatch:
            return HTTPCode::serverCertificateUntrusted;
        case QSslError::CertificateExpired:
        case QSslError::CertificateNotYetValid:
            badDate = true;
            break;
        default:
            break;
        }
    }
    return badDate ? HTTPCode::serverCertificateHasBadDate : HTTPCode::secureConnectionFailed;
}

// The transfer failure that a Qt error stands for; none for the errors that are about the answer itself.
// Qt reports a machine without network as a host that is not found (or an unknown socket failure), so those
// two ask whether there is a network at all.
std::optional<HTTPCode> networkCode(QNetworkReply::NetworkError error, const Flight &flight,
                                    const HTTPSession::NetworkCheck &hasNetwork) {
    switch (error) {
    case QNetworkReply::HostNotFoundError:
        return hasNetwork() ? HTTPCode::cannotFindHost : HTTPCode::notConnectedToInternet;
    case QNetworkReply::UnknownNetworkError:
        return hasNetwork() ? HTTPCode::unknown : HTTPCode::notConnectedToInternet;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::ProxyConnectionRefusedError:
        return HTTPCode::cannotConnectToHost;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProxyConnectionClosedError:
        return HTTPCode::networkConnectionLost;
    case QNetworkReply::ProxyNotFoundError:
        return HTTPCode::cannotFindHost;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return HTTPCode::timedOut;
    case QNetworkReply::OperationCanceledError:
        return HTTPCode::cancelled;
    case QNetworkReply::SslHandshakeFailedError:
        return certificateCode(flight.sslErrors);
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return HTTPCode::notConnectedToInternet;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return HTTPCode::unknown;
    default:
        return std::nullopt;
    }
}

QString errorName(QNetworkReply::NetworkError error) {
    return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
}

Transfer outcome(QNetworkReply *reply, const Flight &flight, const HTTPSession::NetworkCheck &hasNetwork) {
    Transfer transfer;
    transfer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (flight.timedOut) {
        transfer.kind = Transfer::Kind::networkError;
        transfer.networkCode = HTTPCode::timedOut;
        transfer.error = QStringLiteral("timed out");
        return transfer;
    }
    if (flight.redirectRefused) {
        transfer.error = QStringLiteral("redirect to another host refused");
        return transfer;
    }
    if (flight.tooLarge) {
        transfer.error = QStringLiteral("answer too large");
        return transfer;
    }
    const QNetworkReply::NetworkError error = reply->error();
    if (error != QNetworkReply::NoError) {
        if (const auto code = networkCode(error, flight, hasNetwork)) {
            transfer.kind = Transfer::Kind::networkError;
            transfer.networkCode = *code;
            transfer.error = errorName(error);
            return transfer;
        }
    }
    if (transfer.status < 200 || transfer.status > 299) {
        transfer.error =
            transfer.status == 0 ? errorName(error) : QStringLiteral("status %1").arg(transfer.status);
        return transfer;
    }
    if (error != QNetworkReply::NoError) {
        transfer.error = errorName(error);
        return transfer;
    }
    transfer.kind = Transfer::Kind::answered;
    transfer.body = reply->readAll();
    return transfer;
}

} // namespace

HTTPSession::HTTPSession(QObject *parent)
    : QObject(parent), m_manager(new QNetworkAccessManager(this)), m_clock(&Clock::system()),
      m_networkCheck([] { return machineHasNetwork(); }) {
    // No cookie survives the process, and the jar is empty at start.
    m_manager->setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

HTTPSession::~HTTPSession() = default;

void HTTPSession::setClock(Clock &clock) {
    m_clock = &clock;
}

void HTTPSession::setNetworkCheck(NetworkCheck check) {
    m_networkCheck = check ? std::move(check) : NetworkCheck([] { return machineHasNetwork(); });
}

bool HTTPSession::machineHasNetwork() {
    const QList<Device::NetworkInterface> interfaces = Device::networkInterfaces();
    // The monitor is asked only where its answer counts.
    return machineHasNetwork(interfaces, interfaces.isEmpty() && NetworkReachability::saysDisconnected());
}

bool HTTPSession::machineHasNetwork(const QList<Device::NetworkInterface> &interfaces,
                                    bool monitorSaysDisconnected) {
    return interfaces.isEmpty() ? !monitorSaysDisconnected : Device::hasNetwork(interfaces);
}

void HTTPSession::addTrustedCertificates(const QList<QSslCertificate> &certificates) {
    m_extraCertificates << certificates;
}

void HTTPSession::send(const QByteArray &method, const QUrl &url, const QList<Header> &headers,
                       const QByteArray &body, const QObject *context, Completion completion,
                       qint64 limitMs) {
    const bool hasContext = context != nullptr;
    QPointer<const QObject> guard(context);
    auto finish = [guard, hasContext, completion = std::move(completion)](const Transfer &transfer) {
        if (completion && !(hasContext && guard.isNull())) {
            completion(transfer);
        }
    };

    if (url.host().isEmpty() || !Services::isAllowedAddress(url)) {
        // No usable address: nothing is sent, and the caller hears so at once (but never inside this call).
        Transfer transfer;
        transfer.kind = Transfer::Kind::networkError;
        transfer.networkCode = HTTPCode::cannotFindHost;
        transfer.error = QStringLiteral("no server address");
        QMetaObject::invokeMethod(
            this, [finish, transfer] { finish(transfer); }, Qt::QueuedConnection);
        return;
    }

    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(5);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("%1/%2").arg(BundleInfo::name(), BundleInfo::version()));
    for (const Header &header : headers) {
        request.setRawHeader(header.first, header.second);
    }
    if (!m_extraCertificates.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(m_extraCertificates);
        request.setSslConfiguration(tls);
    }
    QNetworkReply *reply = body.isEmpty() && method == "GET"
                               ? m_manager->get(request)
                               : m_manager->sendCustomRequest(request, method, body);
    auto flight = std::make_shared<Flight>();
    flight->url = url;

    auto abortFor = [reply](bool Flight::*flag, const std::shared_ptr<Flight> &state) {
        state.get()->*flag = true;
        reply->abort();
    };
    // Each sign of progress starts the idle time-out again.
    const qint64 idleMs = std::min(kRequestTimeoutMs, limitMs);
    auto armIdle = [this, reply, flight, abortFor, idleMs] {
        flight->idle.cancel();
        flight->idle =
            m_clock->callAfter(idleMs, reply, [flight, abortFor] { abortFor(&Flight::timedOut, flight); });
    };
    armIdle();
    flight->total =
        m_clock->callAfter(limitMs, reply, [flight, abortFor] { abortFor(&Flight::timedOut, flight); });

    connect(reply, &QNetworkReply::uploadProgress, reply, [armIdle](qint64, qint64) { armIdle(); });
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [armIdle, flight, abortFor](qint64 received, qint64) {
                if (received > kMaximumBodyBytes) {
                    abortFor(&Flight::tooLarge, flight);
                    return;
                }
                armIdle();
            });
    connect(reply, &QNetworkReply::redirected, reply, [reply, flight, abortFor](const QUrl &target) {
        // Headers (the sign-in token among them) go along on a redirect: only the same origin may have them.
        if (sameOrigin(flight->url, target) && Services::isAllowedAddress(target)) {
            Q_EMIT reply->redirectAllowed();
        } else {
            abortFor(&Flight::redirectRefused, flight);
        }
    });
    connect(reply, &QNetworkReply::sslErrors, reply,
            [flight](const QList<QSslError> &errors) { flight->sslErrors << errors; });
    connect(reply, &QNetworkReply::finished, this, [this, reply, flight, finish] {
        flight->idle.cancel();
        flight->total.cancel();
        const Transfer transfer = outcome(reply, *flight, m_networkCheck);
        reply->deleteLater();
        finish(transfer);
    });
}

} // namespace velmora
