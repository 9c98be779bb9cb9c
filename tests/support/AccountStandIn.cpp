#include "support/AccountStandIn.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

#include <cstdio>

namespace velmora::test {
namespace {

const QByteArray kPrefix = "/orbex27/api/";
using Request = AccountStandIn::Request;
using Answer = AccountStandIn::Answer;

QString text(const Request &request, const char *key) {
    if (!request.json) {
        return {};
    }
    const QVariant value = request.json->value(QString::fromLatin1(key));
    return value.metaType().id() == QMetaType::QString ? value.toString() : QString();
}

Answer success(const QVariant &data = {}) {
    return Answer::envelope(0, QStringLiteral("Success"), data);
}

} // namespace

QString AccountStandIn::Request::queryValue(const QString &key) const {
    for (const auto &[name, value] : query) {
        if (name == key) {
            return value;
        }
    }
    return {};
}

Answer AccountStandIn::Answer::envelope(qint64 code, const QString &msg, const QVariant &data) {
    QJsonObject object{{QStringLiteral("code"), code}, {QStringLiteral("msg"), msg}};
    if (data.isValid()) {
        object.insert(QStringLiteral("data"), QJsonValue::fromVariant(data));
    }
    Answer answer;
    answer.body = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return answer;
}

Answer AccountStandIn::Answer::raw(int status, const QByteArray &contentType, const QByteArray &body) {
    Answer answer;
    answer.status = status;
    answer.contentType = contentType;
    answer.body = body;
    return answer;
}

Answer AccountStandIn::Answer::never() {
    Answer answer;
    answer.silent = true;
    return answer;
}

Answer AccountStandIn::Answer::redirect(int status, const QUrl &target) {
    Answer answer = raw(status, "text/plain", {});
    answer.headers << std::pair{QByteArray("Location"), target.toEncoded()};
    return answer;
}

AccountStandIn::AccountStandIn(QObject *parent) : QObject(parent) {}

AccountStandIn::~AccountStandIn() = default;

bool AccountStandIn::listen(quint16 port) {
    m_server = new QTcpServer(this);
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            accept(socket);
        }
    });
    return m_server->listen(QHostAddress::LocalHost, port);
}

bool AccountStandIn::listenTls(const QSslCertificate &certificate, const QSslKey &key, quint16 port) {
    auto *server = new QSslServer(this);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(certificate);
    configuration.setPrivateKey(key);
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    server->setSslConfiguration(configuration);
    m_server = server;
    m_tls = true;
    connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket *socket = m_server->nextPendingConnection()) {
            accept(socket);
        }
    });
    return m_server->listen(QHostAddress::LocalHost, port);
}

quint16 AccountStandIn::port() const {
    return m_server != nullptr ? m_server->serverPort() : 0;
}

QString AccountStandIn::address() const {
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(m_tls ? QStringLiteral("https") : QStringLiteral("http"))
        .arg(port());
}

void AccountStandIn::script(const QString &endpoint, const Answer &answer) {
    m_scripts[endpoint] << answer;
}

QList<Request> AccountStandIn::requests(const QString &endpoint) const {
    QList<Request> result;
    for (const Request &request : m_requests) {
        if (request.endpoint == endpoint) {
            result << request;
        }
    }
    return result;
}

bool AccountStandIn::waitForRequests(qsizetype count, int timeoutMs) {
    return QTest::qWaitFor([&] { return m_requests.size() >= count; }, timeoutMs);
}

AccountStandIn::Account &AccountStandIn::addAccount(const QString &phone, const QString &password,
                                                    const QString &nickname) {
    Account account;
    account.id = ++m_nextId;
    account.phone = phone;
    account.password = password;
    account.nickname = nickname.isEmpty() ? QStringLiteral("User %1").arg(account.id) : nickname;
    m_accounts << account;
    return m_accounts.last();
}

void AccountStandIn::expireTokens() {
    m_accessTokens.clear();
}

void AccountStandIn::accept(QTcpSocket *socket) {
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
        m_buffers.remove(socket);
        socket->deleteLater();
    });
    if (socket->bytesAvailable() > 0) {
        onReadyRead(socket);
    }
}

void AccountStandIn::onReadyRead(QTcpSocket *socket) {
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    while (auto wire = takeHttpRequest(buffer)) {
        Request request;
        request.method = wire->method;
        request.headers = wire->headers;
        request.body = wire->body;
        const QUrl target = QUrl::fromEncoded("http://stand-in" + wire->path);
        QByteArray path = target.path(QUrl::FullyEncoded).toLatin1();
        request.endpoint = QString::fromLatin1(path.startsWith(kPrefix) ? path.mid(kPrefix.size()) : path);
        for (const auto &[key, value] : QUrlQuery(target).queryItems(QUrl::FullyDecoded)) {
            request.query << std::pair{key, value};
        }
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(request.body, &error);
        if (error.error == QJsonParseError::NoError && document.isObject()) {
            request.json = document.object().toVariantMap();
        }
        m_requests << request;
        if (m_verbose) {
            std::printf("%s /%s\n", request.method.constData(), qPrintable(request.endpoint));
            std::fflush(stdout);
        }
        if (m_holds.removeOne(request.endpoint)) {
            m_held << Held{socket, request};
        } else {
            reply(socket, request);
        }
        Q_EMIT requestReceived();
    }
}

void AccountStandIn::reply(QTcpSocket *socket, const Request &request) {
    const Answer reply = answer(request);
    if (!reply.silent) {
        socket->write(httpResponse(reply.status, reply.contentType, reply.body, reply.headers));
    }
}

bool AccountStandIn::release(const QString &endpoint) {
    for (qsizetype i = 0; i < m_held.size(); ++i) {
        if (m_held[i].request.endpoint == endpoint) {
            const Held held = m_held.takeAt(i);
            if (held.socket) {
                reply(held.socket, held.request);
            }
            return true;
        }
    }
    return false;
}

QString AccountStandIn::issue(const char *kind) {
    QString secret = QString::fromLatin1(kind) + QLatin1Char('-');
    for (int i = 0; i < 4; ++i) {
        secret += QString::number(QRandomGenerator::global()->generate(), 36);
    }
    m_issued << secret;
    return secret;
}

AccountStandIn::Account *AccountStandIn::accountByPhone(const QString &phone) {
    for (Account &account : m_accounts) {
        if (account.phone == phone) {
            return &account;
        }
    }
    return nullptr;
}

AccountStandIn::Account *AccountStandIn::accountById(qint64 id) {
    for (Account &account : m_accounts) {
        if (account.id == id) {
            return &account;
        }
    }
    return nullptr;
}

AccountStandIn::Account *AccountStandIn::signedIn(const Request &request) {
    const auto found = m_accessTokens.constFind(request.token());
    return found == m_accessTokens.cend() || request.token().isEmpty() ? nullptr : accountById(found.value());
}

Answer AccountStandIn::loginAnswer(Account &account) {
    const QString token = issue("access");
    const QString refresh = issue("refresh");
    m_accessTokens.insert(token, account.id);
    m_refreshTokens.insert(refresh, account.id);
    return success(QVariantMap{{QStringLiteral("tokenValue"), token},
                               {QStringLiteral("refreshToken"), refresh},
                               {QStringLiteral("loginId"), account.id},
                               {QStringLiteral("needPassword"), account.password.isEmpty()}});
}

Answer AccountStandIn::answer(const Request &request) {
    auto scripted = m_scripts.find(request.endpoint);
    if (scripted != m_scripts.end() && !scripted->isEmpty()) {
        return scripted->takeFirst();
    }
    const QString &endpoint = request.endpoint;
    const QString phone = text(request, "phone");
    if (endpoint == QLatin1String("sendCode")) {
        if (phone.isEmpty()) {
            return Answer::envelope(10012, QStringLiteral("Phone Number Required"));
        }
        if (request.json->value(QStringLiteral("operationType")).toInt() == 2) {
            const QString encoder = issue("encoder");
            m_encoderCodes.insert(phone, encoder);
            return success(encoder);
        }
        return success();
    }
    if (endpoint == QLatin1String("passwordsVerification")) {
        Account *account = accountByPhone(phone);
        if (account == nullptr || account->password.isEmpty() ||
            account->password != text(request, "password")) {
            return Answer::envelope(10007, QStringLiteral("Incorrect Username or Password"));
        }
        return loginAnswer(*account);
    }
    if (endpoint == QLatin1String("registerToLogin")) {
        if (text(request, "code") != m_smsCode) {
            return Answer::envelope(10023, QStringLiteral("Incorrect Verification Code"));
        }
        Account *account = accountByPhone(phone);
        return loginAnswer(account != nullptr ? *account : addAccount(phone, {}));
    }
    if (endpoint == QLatin1String("register")) {
        if (text(request, "code") != m_smsCode) {
            return Answer::envelope(10023, QStringLiteral("Incorrect Verification Code"));
        }
        if (accountByPhone(phone) != nullptr) {
            return Answer::envelope(10027, QStringLiteral("Phone Number Already Registered"));
        }
        addAccount(phone, {});
        return success();
    }
    if (endpoint == QLatin1String("forget")) {
        Account *account = accountByPhone(phone);
        const QString password = text(request, "password");
        if (account == nullptr) {
            return Answer::envelope(11003, QStringLiteral("Phone Number Not Found"));
        }
        if (password.isEmpty()) {
            return Answer::envelope(10022, QStringLiteral("Password Required"));
        }
        if (request.json->value(QStringLiteral("newUser")).toBool()) {
            if (signedIn(request) != account) {
                return Answer::envelope(500, QStringLiteral("Login Expired"));
            }
        } else if (text(request, "code") != m_smsCode ||
                   text(request, "encoderCode") != m_encoderCodes.take(phone)) {
            return Answer::envelope(10029, QStringLiteral("Invalid Verification Code"));
        }
        account->password = password;
        return success();
    }
    if (endpoint == QLatin1String("exit")) {
        m_accessTokens.remove(request.token());
        return success();
    }
    if (endpoint == QLatin1String("user/refresh")) {
        return signedIn(request) != nullptr ? success()
                                            : Answer::envelope(500, QStringLiteral("Login Expired"));
    }
    if (endpoint == QLatin1String("user/getUser")) {
        Account *account = signedIn(request);
        if (account == nullptr) {
            return Answer::envelope(500, QStringLiteral("Login Expired"));
        }
        if (request.queryValue(QStringLiteral("id")) != QString::number(account->id)) {
            return Answer::envelope(10006, QStringLiteral("User Not Found"));
        }
        return success(QVariantMap{{QStringLiteral("id"), account->id},
                                   {QStringLiteral("nickname"), account->nickname},
                                   {QStringLiteral("avatar"), account->avatar},
                                   {QStringLiteral("phone"), account->phone},
                                   {QStringLiteral("sex"), 0},
                                   {QStringLiteral("point"), 10},
                                   {QStringLiteral("createTime"), QStringLiteral("2024-05-01 09:30:00")}});
    }
    if (endpoint == QLatin1String("refresh/token")) {
        const QString refresh = text(request, "refreshToken");
        const auto found = m_refreshTokens.constFind(refresh);
        if (found == m_refreshTokens.cend() || QString::number(found.value()) != text(request, "userId")) {
            return Answer::envelope(10008, QStringLiteral("Login Invalid"));
        }
        Account *account = accountById(found.value());
        m_refreshTokens.remove(refresh);
        const QString token = issue("access");
        const QString next = issue("refresh");
        m_accessTokens.insert(token, account->id);
        m_refreshTokens.insert(next, account->id);
        return success(
            QVariantMap{{QStringLiteral("tokenValue"), token}, {QStringLiteral("refreshToken"), next}});
    }
    if (endpoint == QLatin1String("areaCode/list")) {
        const auto region = [](const char *code, const char *country, const char *name) {
            return QVariantMap{{QStringLiteral("areaCode"), QString::fromLatin1(code)},
                               {QStringLiteral("countryCode"), QString::fromLatin1(country)},
                               {QStringLiteral("countryName"), QString::fromUtf8(name)}};
        };
        // Calling codes without their plus sign, as the server gives them.
        return success(QVariantList{region("86", "CN", "China"), region("852", "HK", "Hong Kong"),
                                    region("1", "US", "United States"), region("44", "GB", "United Kingdom"),
                                    region("49", "DE", "Germany"), region("81", "JP", "Japan")});
    }
    return Answer::raw(404, "text/plain", "no such endpoint");
}

} // namespace velmora::test
