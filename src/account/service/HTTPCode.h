#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace velmora {

/// The result codes of an account answer: the server's own, and the transfer failures, which carry the
/// negative codes of the URL-loading errors they stand for. Each has an English message that is also its key
/// in the string tables.
enum class HTTPCode : qint64 {
    success = 0,
    notFound = 404,
    tokenExpired = 500,
    paramIncorrect = 10001,
    userNotFound = 10006,
    usernameOrPasswordIncorrect = 10007,
    tokenInvalid = 10008,
    phoneFormatIncorrect = 10011,
    phoneCannotEmpty = 10012,
    emailFormatIncorrect = 10013,
    phoneAlreadyExists = 10017,
    emailAlreadyExists = 10018,
    passwordCannotEmpty = 10022,
    verificationCodeIncorrect = 10023,
    accountDisabled = 10024,
    verificationCodeExpired = 10026,
    phoneRegistered = 10027,
    emailRegistered = 10028,
    verificationCodeInvalid = 10029,
    paramMissing = 10030,
    operationTooFast = 10031,
    passwordModifyFailed = 10035,
    accountNotFoundOrPasswordWrong = 10037,
    passwordAttemptsExceed = 10040,
    phoneNotFound = 11003,
    smsSendTooFast = 11005,
    smsExceedDayLimit = 11006,
    notConnectedToInternet = -1009,
    timedOut = -1001,
    networkConnectionLost = -1005,
    cannotFindHost = -1003,
    cannotConnectToHost = -1004,
    dnsLookupFailed = -1006,
    secureConnectionFailed = -1200,
    serverCertificateUntrusted = -1202,
    serverCertificateHasBadDate = -1203,
    cancelled = -999,
    unknown = 99999,
};

namespace HTTPCodes {
/// The code with that raw value; none for a value that is no code.
[[nodiscard]] std::optional<HTTPCode> fromRawValue(qint64 rawValue);
/// As fromRawValue, with `unknown` for a missing value or one that is no code.
[[nodiscard]] HTTPCode fromCode(std::optional<qint64> code);
[[nodiscard]] inline qint64 rawValue(HTTPCode code) {
    return static_cast<qint64>(code);
}

[[nodiscard]] inline bool isSuccess(HTTPCode code) {
    return code == HTTPCode::success;
}
/// One of the transfer failures (the negative codes).
[[nodiscard]] bool isNetworkError(HTTPCode code);
/// Neither success nor a transfer failure: every server code, and `unknown`.
[[nodiscard]] bool isServerError(HTTPCode code);
/// True for the two codes by which the server says that the sign-in has run out.
[[nodiscard]] inline bool isExpiredSignIn(HTTPCode code) {
    return code == HTTPCode::tokenExpired || code == HTTPCode::tokenInvalid;
}

/// The English message, not translated.
[[nodiscard]] QString message(HTTPCode code);
/// What to show for the code: nothing for success; for `unknown` the caller's fallback when it has more than
/// blanks, else the translated "Request Failed Contact Support"; the translated message for any other code.
[[nodiscard]] QString localizedMessage(HTTPCode code, const std::optional<QString> &fallback = std::nullopt);
} // namespace HTTPCodes

} // namespace velmora
