#pragma once

#include <QString>

namespace velmora {

/// Numbers that carry their own check: resident identity numbers and card numbers.
namespace CheckDigits {

/// An 18-character resident identity number: 17 ASCII digits and a digit or X (either case); one of the 35
/// region codes; a birth year from 1800 to 2099 and a real month and day of it (29 February only in a
/// Gregorian leap year); and the ISO 7064 MOD 11-2 check character.
[[nodiscard]] bool isResidentIdentityNumber(const QString &text);

/// How the Luhn check treats characters that are not ASCII digits.
enum class NonDigits {
    /// They keep their place and count 0.
    CountAsZero,
    /// They are left out, so "4111-1111-1111-1111" reads as its digits.
    Skip,
};

/// The Luhn (mod 10) check: the last character is the check digit, the others from the right are doubled
/// every second one. A text without a single digit is no card number.
[[nodiscard]] bool passesLuhn(const QString &text, NonDigits nonDigits);

} // namespace CheckDigits

} // namespace velmora
