#pragma once

#include "foundation/Namespaces.h"

#include <QString>

namespace velmora::ext {

// Yes-or-no checks of a text. A pattern must match the whole text, anchors or not (ICU syntax).

/// The caller's pattern over the whole text; false when the pattern does not compile.
[[nodiscard]] bool isValid(const QString &text, const QString &pattern);
/// Eleven ASCII digits starting 13 to 19.
[[nodiscard]] bool isChineseMobileNumber(const QString &text);
/// "+86" and a mainland number; otherwise an optional "+" and 7 to 15 digits.
[[nodiscard]] bool isInternationalMobileNumber(const QString &text);
/// Something@domain with a last label of 2 to 4 letters.
[[nodiscard]] bool isEmailAddress(const QString &text);
/// A resident identity number with a real region, birth date (Gregorian leap years) and check character.
[[nodiscard]] bool isIDCard(const QString &text);
/// An ideograph, a letter, a hyphen, four letters or digits, and a last letter, digit or ideograph.
[[nodiscard]] bool isCarNumber(const QString &text);
/// The Luhn check over the digits, so hyphens and blanks between them change nothing; a text without a digit
/// is no card number.
[[nodiscard]] bool isBankCardNumber(const QString &text);
/// Digits only; the empty text passes.
[[nodiscard]] bool isNumberText(const QString &text);
/// At least one ASCII letter or digit, nothing else.
[[nodiscard]] bool isNumberOrChar(const QString &text);

} // namespace velmora::ext
