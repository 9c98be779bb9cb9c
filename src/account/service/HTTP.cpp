#include "account/service/HTTP.h"

#include "account/service/API.h"
#include "account/service/AccountEnums.h"
#include "account/service/Device.h"
#include "account/service/TokenManager.h"
#include "foundation/bundle/AppBundle.h"
#include "foundation/localization/Localization.h"
#include "foundation/log/KXLog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUrlQuery>

#include <atomic>

namespace velmora {
namespace {

QPointer<HTTPSession> &installedSession() {
    static QPointer<HTTPSession> session;
    return session;
}

HTTP::ExpiryNotice &expiryNotice() {
    static HTTP::ExpiryNotice notice;
    return notice;
}

std::atomic<HTTP::RequestId> nextId{0};

QByteArray methodName(HTTP::Method method) {
    switch (method) {
    case HTTP::Method::get:
        return "GET";
    case HTTP::Method::post:
        return "POST";
    case HTTP::Method::put:
        return "PUT";
    }
    return "GET";
}

// What a request needs to be decided on and, once, repeated.
struct Context {
    HTTP::RequestId id = 0;
    QString url;
    HTTP::Method method = HTTP::Method::get;
    QVariantMap parameters;
    HTTP::Encoding encoding = HTTP::Encoding::urlForm;
    bool isRetrying = false;
    quint64 signIn = 0;
    QPointer<const QObject> context;
    bool hasContext = false;
    HTTP::Callback callback;

    void answer(bool success, const std::optional<HTTPResponseData> &response) const {
        if (callback && !(hasContext && context.isNull())) {
            callback(success, response);
        }
    }
};

// The log names the method and the address without its query: nothing the caller sent appears there.
void log(const Context &request, const QString &outcome, const std::optional<HTTPResponseData> &response,
         bool success) {
    QString entry = QStringLiteral("HTTP ") + QString::fromLatin1(methodName(request.method)) +
                    QStringLiteral(": ") + QUrl(request.url).adjusted(QUrl::RemoveQuery).toString() +
                    QLatin1Char(' ') + outcome;
    if (response) {
        entry += QString::number(HTTPCodes::rawValue(response->code)) + QLatin1Char(' ') + response->msg;
    }
    KXLog({entry}, success ? KXLogStyle::success() : KXLogStyle::failure());
}

void drop(const Context &request) {
    Q_EMIT HTTP::session().requestDropped(request.id);
}

// A failed transfer: a network failure answers with the code it stands for, any other with no envelope.
void parserResponseError(const Context &request, const HTTPSession::Transfer &transfer) {
    if (transfer.kind == HTTPSession::Transfer::Kind::networkError) {
        const HTTPResponseData response(transfer.networkCode, QStringLiteral("Network Error"));
        log(request, QStringLiteral("网络错误: ") + transfer.error + QLatin1Char(' '), response, false);
        request.answer(false, response);
        return;
    }
    log(request, QStringLiteral(" 失败 响应失败：") + transfer.error, std::nullopt, false);
    request.answer(false, std::nullopt);
}

// The decision on what came back: the envelope, a token refresh and one repeat, or the end of the sign-in.
void parserResponseData(const Context &request, const HTTPSession::Transfer &transfer) {
    if (transfer.kind != HTTPSession::Transfer::Kind::answered) {
        parserResponseError(request, transfer);
        return;
    }
    const auto object = HTTPResponseData::jsonObject(transfer.body);
    if (!object) {
        log(request, QStringLiteral("读取数据失败"), std::nullopt, false);
        request.answer(false, std::nullopt);
        return;
    }
    const HTTPResponseData response(*object);
    if (HTTPCodes::isExpiredSignIn(response.code)) {
        TokenManager &tokens = TokenManager::shared();
        if (request.url == API::exit() || request.url == API::refreshToken()) {
            log(request, QStringLiteral("token 过期: "), response, false);
            request.answer(false, response);
        } else if (request.isRetrying) {
            log(request, QStringLiteral("token 过期，刷新失败: "), response, false);
            drop(request);
            const auto signOut = [] { TokenManager::shared().logout(); };
            if (expiryNotice()) {
                expiryNotice()(KXLocalizedString(QStringLiteral("Login expired!")), signOut);
            } else {
                signOut();
            }
        } else if (!tokens.isLogin() || tokens.signInGeneration() != request.signIn) {
            // Sent for a sign-in that has ended since: there is nothing to refresh for it.
            log(request, QStringLiteral("当前未登录: "), response, false);
            request.answer(false, response);
        } else {
            log(request, QStringLiteral("token 过期，需要刷新: "), response, false);
            Context repeat = request;
            repeat.isRetrying = true;
            tokens.requestRefresh(
                [repeat] {
                    if (repeat.hasContext && repeat.context.isNull()) {
                        return;
                    }
                    HTTP::request(repeat.url, repeat.method, repeat.parameters, repeat.encoding, true,
                                  repeat.hasContext ? repeat.context.data() : nullptr, repeat.callback,
                                  repeat.id);
                },
                [request] { drop(request); });
        }
        return;
    }
    if (HTTPCodes::isSuccess(response.code)) {
        log(request, QStringLiteral("成功: "), response, true);
        request.answer(true, response);
    } else {
        log(request, QStringLiteral("状态码错误: "), response, false);
        request.answer(false, response);
    }
}

} // namespace

HTTP::RequestId HTTP::get(const QString &url, const std::optional<QVariantMap> &parameters,
                          const QObject *context, Callback callback) {
    return request(url, Method::get, parameters, Encoding::urlForm, false, context, std::move(callback));
}

HTTP::RequestId HTTP::post(const QString &url, const QVariantMap &parameters, const QObject *context,
                           Callback callback) {
    return request(url, Method::post, parameters, Encoding::json, false, context, std::move(callback));
}

HTTP::RequestId HTTP::put(const QString &url, const QVariantMap &parameters, const QObject *context,
                          Callback callback) {
    return request(url, Method::put, parameters, Encoding::json, false, context, std::move(callback));
}

HTTP::RequestId HTTP::request(const QString &url, Method method, const std::optional<QVariantMap> &parameters,
                              Encoding encoding, bool isRetrying, const QObject *context, Callback callback,
                              RequestId id) {
    Context request;
    request.id = id != 0 ? id : ++nextId;
    request.url = url;
    request.method = method;
    request.encoding = encoding;
    request.isRetrying = isRetrying;
    request.signIn = TokenManager::shared().signInGeneration();
    request.context = context;
    request.hasContext = context != nullptr;
    request.callback = std::move(callback);
    if (parameters) {
        request.parameters = *parameters;
    }

    QVariantMap merged = commonParameters();
    merged.insert(request.parameters);
    const Parameter parameter(merged);

    QUrl target(url);
    QByteArray body;
    QList<HTTPSession::Header> sent = headers();
    if (encoding == Encoding::urlForm) {
        const QByteArray form = parameter.formEncoded();
        const QByteArray existing = target.query(QUrl::FullyEncoded).toLatin1();
        target.setQuery(QString::fromLatin1(existing.isEmpty() ? form : existing + '&' + form),
                        QUrl::StrictMode);
    } else {
        body = parameter.jsonBody();
        sent << HTTPSession::Header{"Content-Type", "application/json"};
    }
    session().send(
        methodName(method), target, sent, body, &session(),
        [request](const HTTPSession::Transfer &transfer) { parserResponseData(request, transfer); });
    return request.id;
}

QVariantMap HTTP::userDevice() {
    const auto network = Device::networkIp();
    const auto networkText = [&network](const std::optional<QString> Device::NetworkIp::*field) {
        return network && (*network).*field ? *((*network).*field) : QString();
    };
    return {
        {QStringLiteral("appVersion"), ext::APP_Version()},
        {QStringLiteral("clientType"), QStringLiteral("app")},
        // The system as it names itself, as the user card shows it: never one that this is not.
        {QStringLiteral("osVersion"), Device::systemName()},
        {QStringLiteral("deviceModel"), Device::modelName()},
        {QStringLiteral("deviceModelIdentifier"), Device::modelIdentifier()},
        {QStringLiteral("deviceName"), Device::deviceName()},
        {QStringLiteral("deviceUuid"), Device::uuid()},
        {QStringLiteral("serialNumber"), Device::serialNumber()},
        {QStringLiteral("lastIp"), network ? network->ip : Device::localIPv4()},
        {QStringLiteral("country"), networkText(&Device::NetworkIp::country)},
        {QStringLiteral("city"), networkText(&Device::NetworkIp::city)},
    };
}

QVariantMap HTTP::commonParameters() {
    return {
        {QStringLiteral("userDevice"), userDevice()},
        {QStringLiteral("productCode"), AccountEnums::rawValue(kProductCode)},
        {QStringLiteral("deviceId"), Device::uuid()},
    };
}

QList<HTTPSession::Header> HTTP::headers() {
    return {{"token", TokenManager::shared().token().value_or(QString()).toUtf8()}};
}

HTTPSession &HTTP::session() {
    if (HTTPSession *session = installedSession()) {
        return *session;
    }
    // Made on the main thread with the application as owner, so that it goes before the application does.
    static QPointer<HTTPSession> shared;
    if (shared.isNull()) {
        shared = new HTTPSession(QCoreApplication::instance());
    }
    return *shared;
}

void HTTP::useSession(HTTPSession *session) {
    installedSession() = session;
}

void HTTP::setExpiryNotice(ExpiryNotice notice) {
    expiryNotice() = std::move(notice);
}

QString HTTP::failureMessage(const std::optional<ResponseData> &response, const QString &fallback) {
    if (!response) {
        return fallback;
    }
    // With no usable address nothing was sent: there is no server that could not be found.
    if (response->code == HTTPCode::cannotFindHost &&
        API::baseAddress(QStringLiteral("account/server")).isEmpty()) {
        return KXLocalizedString(QStringLiteral("No address for the account server is set."));
    }
    return HTTPCodes::localizedMessage(response->code, fallback);
}

} // namespace velmora
