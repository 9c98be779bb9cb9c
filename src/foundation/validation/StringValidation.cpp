#include "foundation/validation/StringValidation.h"

#include "foundation/text/Regex.h"
#include "foundation/validation/CheckDigits.h"

namespace velmora::ext {

bool isValid(const QString &text, const QString &pattern) {
    return Regex::matchesWhole(text, pattern).value_or(false);
}

bool isChineseMobileNumber(const QString &text) {
    return isValid(text, "^1[3-9][0-9]{9}$");
}

bool isInternationalMobileNumber(const QString &text) {
    // Every "+86" number goes to the mainland rule, even one that the general pattern would take.
    if (text.startsWith(QLatin1String("+86")))
        return isChineseMobileNumber(text.sliced(3));
    return isValid(text, R"(^\+?[0-9]{7,15}$)");
}

bool isEmailAddress(const QString &text) {
    return isValid(text, R"([A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,4})");
}

bool isIDCard(const QString &text) {
    return CheckDigits::isResidentIdentityNumber(text);
}

bool isCarNumber(const QString &text) {
    return isValid(text, u"^[\u4e00-\u9fff]{1}[a-zA-Z]{1}-[a-zA-Z0-9]{4}[a-zA-Z0-9\u4e00-\u9fff]$"_qs);
}

bool isBankCardNumber(const QString &text) {
    return CheckDigits::passesLuhn(text, CheckDigits::NonDigits::Skip);
}

bool isNumberText(const QString &text) {
    return isValid(text, "[0-9]*");
}

bool isNumberOrChar(const QString &text) {
    return isValid(text, "^[A-Za-z0-9]+$");
}

} // namespace velmora::ext
