#pragma once

#include "account/service/AccountEnums.h"
#include "account/service/HTTP.h"

#include <QString>

namespace velmora {

/// The account server's requests, one function each, with exactly the members the server expects besides the
/// common parameters. Texts go as typed, without trimming. Each answers as HTTP::post or HTTP::get does.
namespace AccountRequests {

/// Login with phone and password; a success's envelope holds the login record (see LoginRecord).
HTTP::RequestId passwordsVerification(const QString &phone, const QString &areaCode, const QString &password,
                                      const QObject *context, HTTP::Callback callback);
/// Login with phone and SMS code; an unknown phone is registered on the way.
HTTP::RequestId registerToLogin(const QString &phone, const QString &areaCode, const QString &code,
                                const QObject *context, HTTP::Callback callback);
HTTP::RequestId registration(const QString &phone, const QString &areaCode, const QString &code,
                             const QObject *context, HTTP::Callback callback);
/// Asks for an SMS code for that scene. For the forgotten-password scene a success's "data" is the text that
/// the reset sends back as "encoderCode".
HTTP::RequestId sendCode(const QString &phone, const QString &areaCode, SmsScene scene,
                         const QObject *context, HTTP::Callback callback);
/// Resets a forgotten password with the SMS code and the text of the code request.
HTTP::RequestId forget(const QString &phone, const QString &areaCode, const QString &password,
                       const QString &secondaryPassword, const QString &code, const QString &encoderCode,
                       const QObject *context, HTTP::Callback callback);
/// The first password of an account made by SMS code (the same endpoint, marked "newUser").
HTTP::RequestId setFirstPassword(const QString &phone, const QString &areaCode, const QString &password,
                                 const QString &secondaryPassword, const QObject *context,
                                 HTTP::Callback callback);
/// Tells the server to renew the signed-in session; its answer carries nothing.
HTTP::RequestId userRefresh(const QObject *context, HTTP::Callback callback);
/// The user record of one user, whose id goes percent-encoded into the query.
HTTP::RequestId getUser(const QString &userId, const QObject *context, HTTP::Callback callback);
/// The calling-code regions; a success's "data" is a list.
HTTP::RequestId areaCodeList(const QObject *context, HTTP::Callback callback);

} // namespace AccountRequests

} // namespace velmora
