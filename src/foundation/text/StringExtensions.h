#pragma once

#include "foundation/Namespaces.h"
#include "foundation/text/CharacterSet.h"
#include "foundation/text/Regex.h"
#include "foundation/text/TextRange.h"

#include <QFont>
#include <QList>
#include <QSizeF>
#include <QString>

#include <optional>

namespace velmora::kit {

// The kit's text helpers. Positions and lengths count UTF-16 code units.

/// The text set in the font alone, wrapped at the width, height unbounded; not rounded to whole pixels.
[[nodiscard]] QSizeF sizeWithMaxWidth(const QString &text, qreal maxWidth, const QFont &font);

/// The text without the leading (or trailing) code units that belong to the set; the empty text when all do.
[[nodiscard]] QString stringByTrimmingPrefixCharactersInSet(const QString &text, const CharacterSet &set);
[[nodiscard]] QString stringByTrimmingSuffixCharactersInSet(const QString &text, const CharacterSet &set);
/// With the white-space set (blanks and the tab, no line breaks).
[[nodiscard]] QString stringByTrimmingPrefixWhitespace(const QString &text);
[[nodiscard]] QString stringByTrimmingSuffixWhitespace(const QString &text);
/// With white space and line breaks.
[[nodiscard]] QString stringByTrimmingSuffixWhitespaceAndNewline(const QString &text);

/// For every match, in order: the whole match and then each capture group, leaving out those that took no
/// part or are empty. A pattern (ICU syntax) that does not compile gives the empty list.
[[nodiscard]] QList<TextRange> matchWithRegular(const QString &text, const QString &pattern,
                                                RegexOptions options = {});
/// Every place the text to find stands, taken literally (a dot is a dot).
[[nodiscard]] QList<TextRange> rangesOfString(const QString &text, const QString &find);
/// Whether the pattern matches the whole text, with or without anchors; false when it does not compile.
[[nodiscard]] bool isValidateByRegex(const QString &text, const QString &pattern);

/// Eleven digits starting 13 to 19.
[[nodiscard]] bool isMobileNumber(const QString &text);
/// Something@domain with a last label of 2 to 4 letters.
[[nodiscard]] bool isEmailAddress(const QString &text);
/// The form of an 18-character identity number only: 17 digits and a digit or X.
[[nodiscard]] bool isIdentityCardNumForHazy(const QString &text);
/// A vehicle plate: an ideograph, a letter, a hyphen, four letters, digits or underscores, and a last letter,
/// digit, underscore or ideograph.
[[nodiscard]] bool isCarNumber(const QString &text);
/// Digits only; the empty text passes.
[[nodiscard]] bool isNumberText(const QString &text);
/// A whole number without leading zeros, or 0, optionally with a point and at most two decimals.
[[nodiscard]] bool isPriceText(const QString &text);
[[nodiscard]] bool isNumberOrChar(const QString &text);
/// ASCII letters and digits, both kinds present, from `minLength` to `maxLength` characters.
[[nodiscard]] bool isPasswordWithMinLength(const QString &text, quint64 minLength, quint64 maxLength);
/// 6 to 20.
[[nodiscard]] bool isPassword(const QString &text);
/// A resident identity number with a real region, birth date (Gregorian leap years) and check character.
[[nodiscard]] bool isIdentityCardNum(const QString &text);
/// The Luhn check; characters that are not digits keep their place and count 0, and a text without a digit
/// fails.
[[nodiscard]] bool bankCardluhmCheck(const QString &text);

/// MD5 of every UTF-8 byte (a zero character ends nothing), 32 hexadecimal digits.
[[nodiscard]] QString MD5_lower(const QString &text);
[[nodiscard]] QString MD5_upper(const QString &text);
/// Standard Base64 of the UTF-8 bytes, with padding, on one line.
[[nodiscard]] QString base64Encode(const QString &text);
/// Characters outside the alphabet are skipped; nothing when the rest is not Base64 or not UTF-8.
[[nodiscard]] std::optional<QString> base64Decode(const QString &text);

} // namespace velmora::kit
