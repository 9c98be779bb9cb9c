#include "foundation/number/DecimalFormat.h"

#include <charconv>
#include <cmath>
#include <string>

namespace velmora {

namespace {

struct DecimalDigits {
    bool negative = false;
    std::string whole;    // at least one digit
    std::string fraction; // no trailing zeros
};

// Adds one to the last digit of a string of decimal digits, carrying; "99" becomes "100".
void increment(std::string &digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

DecimalDigits roundDecimal(double value, int maxFractionDigits) {
    DecimalDigits result;
    if (!std::isfinite(value)) {
        result.whole = "0";
        return result;
    }
    char buffer[512];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string text = error == std::errc() ? std::string(buffer, end) : std::string("0");
    if (!text.empty() && text.front() == '-') {
        result.negative = true;
        text.erase(0, 1);
    }
    const auto point = text.find('.');
    result.whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    const auto keep = std::size_t(qMax(0, maxFractionDigits));
    if (fraction.size() > keep) {
        const std::string rest = fraction.substr(keep);
        fraction.resize(keep);
        const bool aboveHalf =
            rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
        const bool exactlyHalf = rest[0] == '5' && !aboveHalf;
        const char last = fraction.empty() ? result.whole.back() : fraction.back();
        if (aboveHalf || (exactlyHalf && (last - '0') % 2 == 1)) {
            std::string all = result.whole + fraction;
            increment(all);
            result.whole = all.substr(0, all.size() - fraction.size());
            fraction = all.substr(all.size() - fraction.size());
        }
    }
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    result.fraction = fraction;
    if (result.whole.find_first_not_of('0') == std::string::npos && fraction.empty())
        result.negative = false; // no "-0"
    return result;
}

QString localDigits(const std::string &digits, const QLocale &locale) {
    const QString zero = locale.zeroDigit();
    QString text = QString::fromLatin1(digits.data(), qsizetype(digits.size()));
    if (zero.size() == 1 && zero != u"0") {
        for (QChar &c : text)
            c = QChar(char16_t(zero.at(0).unicode() + (c.unicode() - u'0')));
    }
    return text;
}

} // namespace

QString formatDecimal(double value, int maxFractionDigits, const QLocale &locale) {
    const DecimalDigits digits = roundDecimal(value, maxFractionDigits);
    QString whole;
    const std::string &w = digits.whole;
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (i > 0 && (w.size() - i) % 3 == 0)
            whole += locale.groupSeparator();
        whole += localDigits(w.substr(i, 1), locale);
    }
    QString text = digits.negative ? locale.negativeSign() + whole : whole;
    if (!digits.fraction.empty())
        text += locale.decimalPoint() + localDigits(digits.fraction, locale);
    return text;
}

double roundedMagnitude(double value, int maxFractionDigits) {
    const DecimalDigits digits = roundDecimal(value, maxFractionDigits);
    const std::string text = digits.whole + (digits.fraction.empty() ? std::string() : "." + digits.fraction);
    double magnitude = 0; // from_chars ignores the C locale, which the application may have changed
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    return magnitude;
}

} // namespace velmora
