#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace velmora {

/// How a byte count is scaled: file and decimal counts go by 1000, memory and binary counts by 1024.
enum class ByteCountStyle { File = 0, Memory = 1, Decimal = 2, Binary = 3 };

/// The units a size may be shown in, one bit each; 0 lets the formatter choose among all.
using ByteCountUnits = quint32;
namespace ByteCountUnit {
constexpr ByteCountUnits useDefault = 0;
constexpr ByteCountUnits useBytes = 1u << 0;
constexpr ByteCountUnits useKB = 1u << 1;
constexpr ByteCountUnits useMB = 1u << 2;
constexpr ByteCountUnits useGB = 1u << 3;
constexpr ByteCountUnits useTB = 1u << 4;
constexpr ByteCountUnits usePB = 1u << 5;
constexpr ByteCountUnits useEB = 1u << 6;
constexpr ByteCountUnits useZB = 1u << 7;
constexpr ByteCountUnits useYBOrHigher = 0xFFu << 8;
constexpr ByteCountUnits useAll = 0xFFFFu;
} // namespace ByteCountUnit

/// A byte count as a size for people: the largest allowed unit that the count reaches ("999 bytes", "1 KB",
/// "1.5 MB", "1.23 GB"), no fraction digits for bytes and KB, one for MB, two from GB on, trailing zeros
/// dropped, and the next unit once rounding reaches it. Zero is "Zero KB". Numbers use the locale.
[[nodiscard]] QString formatByteCount(qint64 count, ByteCountUnits units, ByteCountStyle style,
                                      const QLocale &locale = QLocale());

} // namespace velmora
