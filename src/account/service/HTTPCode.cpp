#include "account/service/HTTPCode.h"

#include "foundation/localization/Localization.h"

#include <array>
#include <utility>

namespace velmora::HTTPCodes {
namespace {

struct Entry {
    HTTPCode code;
    const char *message;
};

// In the order of the enumeration; the transfer failures run from notConnectedToInternet to cancelled.
constexpr std::array kEntries{
    Entry{HTTPCode::success, "Success"},
    Entry{HTTPCode::notFound, "Request Path Not Found"},
    Entry{HTTPCode::tokenExpired, "Login Expired"},
    Entry{HTTPCode::paramIncorrect, "Invalid Parameters"},
    Entry{HTTPCode::userNotFound, "User Not Found"},
    Entry{HTTPCode::usernameOrPasswordIncorrect, "Incorrect Username or Password"},
    Entry{HTTPCode::tokenInvalid, "Login Invalid"},
    Entry{HTTPCode::phoneFormatIncorrect, "Invalid Phone Number Format"},
    Entry{HTTPCode::phoneCannotEmpty, "Phone Number Required"},
    Entry{HTTPCode::emailFormatIncorrect, "Invalid Email Format"},
    Entry{HTTPCode::phoneAlreadyExists, "Phone Number Already Exists"},
    Entry{HTTPCode::emailAlreadyExists, "Email Already Exists"},
    Entry{HTTPCode::passwordCannotEmpty, "Password Required"},
    Entry{HTTPCode::verificationCodeIncorrect, "Incorrect Verification Code"},
    Entry{HTTPCode::accountDisabled, "Account Disabled"},
    Entry{HTTPCode::verificationCodeExpired, "Verification Code Expired"},
    Entry{HTTPCode::phoneRegistered, "Phone Number Already Registered"},
    Entry{HTTPCode::emailRegistered, "Email Already Registered"},
    Entry{HTTPCode::verificationCodeInvalid, "Invalid Verification Code"},
    Entry{HTTPCode::paramMissing, "Missing Request Parameters"},
    Entry{HTTPCode::operationTooFast, "Too Many Requests"},
    Entry{HTTPCode::passwordModifyFailed, "Password Change Failed"},
    Entry{HTTPCode::accountNotFoundOrPasswordWrong, "User Not Found or Incorrect Password"},
    Entry{HTTPCode::passwordAttemptsExceed, "Too Many Incorrect Password Attempts"},
    Entry{HTTPCode::phoneNotFound, "Phone Number Not Found"},
    Entry{HTTPCode::smsSendTooFast, "SMS Sent Too Frequently"},
    Entry{HTTPCode::smsExceedDayLimit, "Daily SMS Limit Reached"},
    Entry{HTTPCode::notConnectedToInternet, "No Internet Connection"},
    Entry{HTTPCode::timedOut, "Request Timed Out"},
    Entry{HTTPCode::networkConnectionLost, "Network Connection Lost"},
    Entry{HTTPCode::cannotFindHost, "Server Not Found"},
    Entry{HTTPCode::cannotConnectToHost, "Unable to Connect to Server"},
    Entry{HTTPCode::dnsLookupFailed, "DNS Lookup Failed"},
    Entry{HTTPCode::secureConnectionFailed, "Secure Connection Failed"},
    Entry{HTTPCode::serverCertificateUntrusted, "Untrusted Server Certificate"},
    Entry{HTTPCode::serverCertificateHasBadDate, "Server Certificate Expired"},
    Entry{HTTPCode::cancelled, "Request Cancelled"},
    Entry{HTTPCode::unknown, "Request Failed Contact Support"},
};

} // namespace

std::optional<HTTPCode> fromRawValue(qint64 value) {
    for (const Entry &entry : kEntries) {
        if (rawValue(entry.code) == value) {
            return entry.code;
        }
    }
    return std::nullopt;
}

HTTPCode fromCode(std::optional<qint64> code) {
    return code ? fromRawValue(*code).value_or(HTTPCode::unknown) : HTTPCode::unknown;
}

bool isNetworkError(HTTPCode code) {
    return rawValue(code) < 0;
}

bool isServerError(HTTPCode code) {
    return !isSuccess(code) && !isNetworkError(code);
}

QString message(HTTPCode code) {
    for (const Entry &entry : kEntries) {
        if (entry.code == code) {
            return QString::fromLatin1(entry.message);
        }
    }
    return message(HTTPCode::unknown);
}

QString localizedMessage(HTTPCode code, const std::optional<QString> &fallback) {
    switch (code) {
    case HTTPCode::success:
        return {};
    case HTTPCode::unknown:
        if (fallback && !fallback->trimmed().isEmpty()) {
            return *fallback;
        }
        return KXLocalizedString(message(code));
    default:
        return KXLocalizedString(message(code));
    }
}

} // namespace velmora::HTTPCodes
