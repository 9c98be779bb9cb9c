#pragma once

#include "account/service/HTTPCode.h"
#include "account/service/HTTPParameter.h"
#include "account/service/HTTPResponseData.h"
#include "account/service/HTTPSession.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace velmora {

/// The only road to the account server. Every request carries the common parameters (the device description,
/// the product code and the device id) and the sign-in token in the header "token"; every answer is read as
/// the envelope and handed to the callback with a success flag (code 0).
///
/// When the server says that the sign-in has run out (code 500 or 10008), the request waits for one token
/// refresh and is sent once more; a second such answer ends the sign-in. A request that ends with the sign-in
/// is dropped: its callback never runs, and the session's requestDropped() says so.
class HTTP {
public:
    HTTP() = delete;

    using Code = HTTPCode;
    using Parameter = HTTPParameter;
    using ResponseData = HTTPResponseData;

    enum class Method { get, post, put };
    enum class Encoding { urlForm, json };
    /// Runs at most once, on the main thread, unless the request's context has gone first.
    using Callback = std::function<void(bool success, const std::optional<ResponseData> &response)>;
    /// Tells a request apart in requestDropped().
    using RequestId = quint64;

    /// The parameters travel URL-form encoded in the query; none sends only the common ones.
    static RequestId get(const QString &url, const std::optional<QVariantMap> &parameters,
                         const QObject *context, Callback callback);
    /// The parameters travel as a JSON object in the body.
    static RequestId post(const QString &url, const QVariantMap &parameters, const QObject *context,
                          Callback callback);
    static RequestId put(const QString &url, const QVariantMap &parameters, const QObject *context,
                         Callback callback);

    /// The worker behind the three: the caller's entries applied over fresh common parameters; values that
    /// JSON cannot hold are left out. `isRetrying` marks the repeat after a token refresh.
    static RequestId request(const QString &url, Method method, const std::optional<QVariantMap> &parameters,
                             Encoding encoding, bool isRetrying, const QObject *context, Callback callback,
                             RequestId id = 0);

    /// "userDevice", "productCode" and "deviceId", made afresh at every call.
    [[nodiscard]] static QVariantMap commonParameters();
    /// The eleven texts that describe this computer and this program.
    [[nodiscard]] static QVariantMap userDevice();
    /// The one header of our own: "token", the token in memory or empty.
    [[nodiscard]] static QList<HTTPSession::Header> headers();

    /// The shared session, made on first use; useSession() puts another in its place (null: the shared one).
    [[nodiscard]] static HTTPSession &session();
    static void useSession(HTTPSession *session);

    /// Shown when a repeated request finds the sign-in run out again; the sign-out follows once `done` runs.
    /// The default runs `done` at once; the application shows its toast there.
    using ExpiryNotice = std::function<void(const QString &text, std::function<void()> done)>;
    static void setExpiryNotice(ExpiryNotice notice);

    /// What a form shows for a failed answer: the code's message (the fallback standing in for an unlisted
    /// code), or the fallback itself when there is no envelope. A request that went nowhere because the
    /// server's address is not set says so.
    [[nodiscard]] static QString failureMessage(const std::optional<ResponseData> &response,
                                                const QString &fallback);
};

} // namespace velmora
