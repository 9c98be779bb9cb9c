#pragma once

#include "support/HttpWire.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <optional>

class QTcpServer;
class QTcpSocket;

namespace velmora::test {

/// A stand-in for the account server on loopback, written from its wire contract: JSON envelopes ("code",
/// "msg", "data") under /orbex27/api/, the "token" header, the token refresh. It records every request and
/// answers each either from a script (one scripted answer per request to that path, in order) or from a small
/// model of accounts, codes and tokens, so that the login windows can be tried against it by hand.
///
/// The model: the SMS code is always smsCode(); tokens are random texts; expireTokens() makes every access
/// token handed out so far answer "Login Expired" (code 500) from then on, while the refresh token still
/// works once.
class AccountStandIn : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        /// The path below the prefix, e.g. "user/getUser".
        QString endpoint;
        /// The query's pairs, decoded, in the order they came.
        QList<std::pair<QString, QString>> query;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
        /// The body when it is a JSON object.
        std::optional<QVariantMap> json;

        [[nodiscard]] bool hasHeader(const QByteArray &name) const { return headers.contains(name); }
        [[nodiscard]] QString token() const { return QString::fromUtf8(headers.value("token")); }
        [[nodiscard]] QString queryValue(const QString &key) const;
    };

    struct Answer {
        int status = 200;
        QByteArray contentType = "application/json";
        QByteArray body;
        QList<std::pair<QByteArray, QByteArray>> headers;
        /// Accept the request and never answer it.
        bool silent = false;

        [[nodiscard]] static Answer envelope(qint64 code, const QString &msg = {}, const QVariant &data = {});
        [[nodiscard]] static Answer raw(int status, const QByteArray &contentType, const QByteArray &body);
        [[nodiscard]] static Answer never();
        [[nodiscard]] static Answer redirect(int status, const QUrl &target);
    };

    struct Account {
        qint64 id = 0;
        QString phone;
        QString areaCode;
        QString password;
        QString nickname;
        QString avatar;
    };

    explicit AccountStandIn(QObject *parent = nullptr);
    ~AccountStandIn() override;

    /// Plain HTTP on 127.0.0.1 (port 0: any free one).
    bool listen(quint16 port = 0);
    /// HTTPS on 127.0.0.1 with that certificate and key.
    bool listenTls(const QSslCertificate &certificate, const QSslKey &key, quint16 port = 0);
    [[nodiscard]] quint16 port() const;
    /// What "account/server" is set to for this stand-in: "http://127.0.0.1:<port>" (https with TLS).
    [[nodiscard]] QString address() const;

    /// The next request to the endpoint (e.g. "passwordsVerification") gets this answer; several queue up.
    void script(const QString &endpoint, const Answer &answer);

    /// The next request to the endpoint waits for release(), which answers it then (script or model).
    void hold(const QString &endpoint) { m_holds << endpoint; }
    /// Answers the oldest held request to the endpoint; false when none waits.
    bool release(const QString &endpoint);

    [[nodiscard]] const QList<Request> &requests() const { return m_requests; }
    [[nodiscard]] QList<Request> requests(const QString &endpoint) const;
    /// Waits, running the event loop, until at least `count` requests have come; false after the time-out.
    bool waitForRequests(qsizetype count, int timeoutMs = 10000);
    void clearRequests() { m_requests.clear(); }

    // The model.
    Account &addAccount(const QString &phone, const QString &password, const QString &nickname = {});
    [[nodiscard]] const QList<Account> &accounts() const { return m_accounts; }
    [[nodiscard]] QString smsCode() const { return m_smsCode; }
    void setSmsCode(const QString &code) { m_smsCode = code; }
    void expireTokens();
    /// Every access and refresh token handed out, for tests that look for leaks.
    [[nodiscard]] QStringList issuedSecrets() const { return m_issued; }
    /// Prints one line per request (method and path only) to standard output.
    void setVerbose(bool verbose) { m_verbose = verbose; }

Q_SIGNALS:
    void requestReceived();

private:
    struct Held {
        QPointer<QTcpSocket> socket;
        Request request;
    };

    void accept(QTcpSocket *socket);
    void reply(QTcpSocket *socket, const Request &request);
    void onReadyRead(QTcpSocket *socket);
    Answer answer(const Request &request);
    Answer loginAnswer(Account &account);
    Account *accountByPhone(const QString &phone);
    Account *accountById(qint64 id);
    /// The signed-in account of a request's token; none for a missing, unknown or expired token.
    Account *signedIn(const Request &request);
    QString issue(const char *kind);

    QTcpServer *m_server = nullptr;
    bool m_tls = false;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<Request> m_requests;
    QMap<QString, QList<Answer>> m_scripts;
    QStringList m_holds;
    QList<Held> m_held;
    QList<Account> m_accounts;
    QHash<QString, qint64> m_accessTokens;  // live ones
    QHash<QString, qint64> m_refreshTokens; // unused ones
    QHash<QString, QString> m_encoderCodes; // by phone
    QStringList m_issued;
    QString m_smsCode = QStringLiteral("246810");
    qint64 m_nextId = 1000;
    bool m_verbose = false;
};

} // namespace velmora::test
