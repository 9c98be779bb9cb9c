#pragma once

#include "foundation/Namespaces.h"
#include "foundation/number/ByteCountFormat.h"

#include <QLocale>
#include <QString>

#include <concepts>
#include <limits>
#include <optional>
#include <utility>

namespace velmora {

/// Any integer as a signed 64-bit value, clamped at both ends.
template <std::integral T> [[nodiscard]] constexpr qint64 clampToInt64(T value) {
    if (std::cmp_greater(value, std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    if (std::cmp_less(value, std::numeric_limits<qint64>::min()))
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

/// A count with a magnitude unit: K, M and B, or 万 and 亿 when the language is Chinese. The unit is chosen
/// from the unrounded value (999,999 gives "1,000K"), then the number is rounded half to even to one decimal.
/// Without a locale the language is the one of our translations that the wanted languages ask for (the
/// application's own list, else the system's), and the digits follow the user's locale.
[[nodiscard]] QString compactCount(double value, const std::optional<QLocale> &locale);

} // namespace velmora

namespace velmora::ext {

// Text forms of integers of any width and signedness; byte counts are clamped into the signed 64-bit range.

template <std::integral T>
[[nodiscard]] QString byteCountString(T value, ByteCountUnits units, ByteCountStyle style) {
    return formatByteCount(clampToInt64(value), units, style);
}

template <std::integral T>
[[nodiscard]] QString fileSizeString(T value, ByteCountUnits units = ByteCountUnit::useDefault) {
    return byteCountString(value, units, ByteCountStyle::File);
}

template <std::integral T>
[[nodiscard]] QString memorySizeString(T value, ByteCountUnits units = ByteCountUnit::useDefault) {
    return byteCountString(value, units, ByteCountStyle::Memory);
}

/// A size per unit of time: spaces (U+0020) removed when asked, then the suffix appended.
template <std::integral T>
[[nodiscard]] QString byteRateString(T value, ByteCountUnits units, bool removeSpaces,
                                     const std::optional<QString> &suffix, ByteCountStyle style) {
    QString text = formatByteCount(clampToInt64(value), units, style);
    if (removeSpaces)
        text.remove(u' ');
    if (suffix)
        text += *suffix;
    return text;
}

template <std::integral T>
[[nodiscard]] QString diskSizeString(T value, ByteCountUnits units = ByteCountUnit::useDefault,
                                     bool hideSpace = false,
                                     const std::optional<QString> &appendingUint = "/s") {
    return byteRateString(value, units, hideSpace, appendingUint, ByteCountStyle::Decimal);
}

template <std::integral T>
[[nodiscard]] QString networkSpeedString(T value, ByteCountUnits units = ByteCountUnit::useDefault,
                                         bool hideSpace = false,
                                         const std::optional<QString> &appendingUint = std::nullopt) {
    return byteRateString(value, units, hideSpace, appendingUint, ByteCountStyle::File);
}

/// "1.5K", "2.5B", "1.2万"; see compactCount.
template <std::integral T>
[[nodiscard]] QString countString(T value, const std::optional<QLocale> &locale = std::nullopt) {
    return compactCount(double(value), locale);
}

} // namespace velmora::ext
