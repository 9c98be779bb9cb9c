#pragma once

#include "foundation/Namespaces.h"

#include <QString>

#include <optional>

namespace velmora {

/// The days of the week, Monday first; the order is also their index 0 to 6. The English name is the raw
/// value that is stored and compared.
enum class Weekday { monday, tuesday, wednesday, thursday, friday, saturday, sunday };

/// "Monday" to "Sunday".
[[nodiscard]] QString rawValue(Weekday day);
/// The day whose English name is exactly the text (same letter case, no blanks); nothing otherwise.
[[nodiscard]] std::optional<Weekday> weekdayFromRawValue(const QString &text);
/// "周一" style for 0, "星期一" style for any other style.
[[nodiscard]] QString chineseName(Weekday day, qint64 style);
/// From a calendar's weekday number, 1 Sunday to 7 Saturday; nothing outside that range.
[[nodiscard]] std::optional<Weekday> weekdayFromCalendarNumber(int number);

} // namespace velmora
