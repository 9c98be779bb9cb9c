#pragma once

#include <QVariant>

namespace velmora::detail {

/// Whether a variant holds a number of some C++ type: Booleans, integers of any width, floats and doubles
/// all count, as a decoded JSON number or a value the program stored natively.
[[nodiscard]] bool isNumber(const QVariant &value);
[[nodiscard]] bool isUnsignedNumber(const QVariant &value);
[[nodiscard]] bool isFloatingNumber(const QVariant &value);

} // namespace velmora::detail
