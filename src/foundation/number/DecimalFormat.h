#pragma once

#include <QLocale>
#include <QString>

namespace velmora {

/// A number written the way a decimal number formatter writes it for display: rounded half to even on its
/// shortest decimal form (so 1.25 gives 1.2 and 1.35 gives 1.4 at one digit), no trailing zeros after the
/// point, digits grouped by threes, and the locale's separators and minus sign. QLocale::toString rounds the
/// binary value instead and pads with zeros.
[[nodiscard]] QString formatDecimal(double value, int maxFractionDigits, const QLocale &locale);

/// The magnitude of `value` rounded as formatDecimal rounds it.
[[nodiscard]] double roundedMagnitude(double value, int maxFractionDigits);

} // namespace velmora
