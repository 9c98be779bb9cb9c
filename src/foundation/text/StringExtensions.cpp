#include "foundation/text/StringExtensions.h"

#include "foundation/crypto/Base64.h"
#include "foundation/crypto/StringCrypto.h"
#include "foundation/text/TextMeasure.h"
#include "foundation/text/Utf8.h"
#include "foundation/validation/CheckDigits.h"
#include "foundation/validation/StringValidation.h"

#include <limits>

namespace velmora::kit {

namespace {

QList<TextRange> presentRanges(const std::optional<QList<RegexMatch>> &matches) {
    QList<TextRange> ranges;
    for (const RegexMatch &match : matches.value_or(QList<RegexMatch>())) {
        for (const TextRange &range : match) {
            if (range.found() && range.length > 0)
                ranges.append(range);
        }
    }
    return ranges;
}

} // namespace

QSizeF sizeWithMaxWidth(const QString &text, qreal maxWidth, const QFont &font) {
    const QSizeF size = measureText(text, font, maxWidth);
    return {size.width(), qMin(size.height(), qreal(std::numeric_limits<float>::max()))};
}

QString stringByTrimmingPrefixCharactersInSet(const QString &text, const CharacterSet &set) {
    qsizetype first = 0;
    while (first < text.size() && set.contains(text.at(first).unicode()))
        ++first;
    return text.sliced(first);
}

QString stringByTrimmingSuffixCharactersInSet(const QString &text, const CharacterSet &set) {
    qsizetype end = text.size();
    while (end > 0 && set.contains(text.at(end - 1).unicode()))
        --end;
    return text.first(end);
}

QString stringByTrimmingPrefixWhitespace(const QString &text) {
    return stringByTrimmingPrefixCharactersInSet(text, CharacterSet::whitespace());
}

QString stringByTrimmingSuffixWhitespace(const QString &text) {
    return stringByTrimmingSuffixCharactersInSet(text, CharacterSet::whitespace());
}

QString stringByTrimmingSuffixWhitespaceAndNewline(const QString &text) {
    return stringByTrimmingSuffixCharactersInSet(text, CharacterSet::whitespaceAndNewlines());
}

QList<TextRange> matchWithRegular(const QString &text, const QString &pattern, RegexOptions options) {
    return presentRanges(Regex::matches(text, pattern, options));
}

QList<TextRange> rangesOfString(const QString &text, const QString &find) {
    return matchWithRegular(text, find, RegexOption::IgnoreMetacharacters);
}

bool isValidateByRegex(const QString &text, const QString &pattern) {
    return ext::isValid(text, pattern);
}

bool isMobileNumber(const QString &text) {
    return isValidateByRegex(text, R"(^(1[3-9][0-9])\d{8}$)");
}

bool isEmailAddress(const QString &text) {
    return ext::isEmailAddress(text);
}

bool isIdentityCardNumForHazy(const QString &text) {
    return isValidateByRegex(text, R"(^\d{17}(\d|[xX])$)");
}

bool isCarNumber(const QString &text) {
    return isValidateByRegex(
        text, u"^[\u4e00-\u9fff]{1}[a-zA-Z]{1}[-][a-zA-Z_0-9]{4}[a-zA-Z_0-9_\u4e00-\u9fff]$"_qs);
}

bool isNumberText(const QString &text) {
    return ext::isNumberText(text);
}

bool isPriceText(const QString &text) {
    return isValidateByRegex(text, R"(((^[1-9]\d*)|^0)(\.\d{0,2}){0,1}$)");
}

bool isNumberOrChar(const QString &text) {
    return ext::isNumberOrChar(text);
}

bool isPasswordWithMinLength(const QString &text, quint64 minLength, quint64 maxLength) {
    const QString pattern =
        QStringLiteral("^(?![0-9]+$)(?![a-zA-Z]+$)[a-zA-Z0-9]{%1,%2}").arg(minLength).arg(maxLength);
    return isValidateByRegex(text, pattern);
}

bool isPassword(const QString &text) {
    return isPasswordWithMinLength(text, 6, 20);
}

bool isIdentityCardNum(const QString &text) {
    return isIdentityCardNumForHazy(text) && CheckDigits::isResidentIdentityNumber(text);
}

bool bankCardluhmCheck(const QString &text) {
    return CheckDigits::passesLuhn(text, CheckDigits::NonDigits::CountAsZero);
}

QString MD5_lower(const QString &text) {
    return ext::md5Lower(text);
}

QString MD5_upper(const QString &text) {
    return ext::md5Upper(text);
}

QString base64Encode(const QString &text) {
    return ext::base64Encode(text);
}

std::optional<QString> base64Decode(const QString &text) {
    const auto bytes = Base64::decode(text, Base64::Decoding::SkipUnknownCharacters);
    if (!bytes)
        return std::nullopt;
    return decodeUtf8Strictly(*bytes);
}

} // namespace velmora::kit
