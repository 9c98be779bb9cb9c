#pragma once

#include "foundation/Namespaces.h"
#include "foundation/date/Calendar.h"
#include "foundation/date/Weekday.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace velmora::ext {

// Calendar work on dates in the user's current calendar, read afresh at every call; a test or a caller hands
// in another. Texts use Unicode date patterns in the locale "en_US_POSIX". Where the calendar cannot give a
// date (the far ends of its range, an invalid date), a step gives the date back unchanged.

using DateComponents = DateFields;

[[nodiscard]] DateComponents components(const QDateTime &date,
                                        const Calendar &calendar = Calendar::current());
[[nodiscard]] int year(const QDateTime &date, const Calendar &calendar = Calendar::current());
[[nodiscard]] int month(const QDateTime &date, const Calendar &calendar = Calendar::current());
[[nodiscard]] int day(const QDateTime &date, const Calendar &calendar = Calendar::current());
[[nodiscard]] int hour(const QDateTime &date, const Calendar &calendar = Calendar::current());
[[nodiscard]] int minute(const QDateTime &date, const Calendar &calendar = Calendar::current());
[[nodiscard]] int second(const QDateTime &date, const Calendar &calendar = Calendar::current());
[[nodiscard]] int weekOfMonth(const QDateTime &date, const Calendar &calendar = Calendar::current());
/// 1 on the first of January, else the week number of the day before: in a Sunday-first calendar weeks then
/// run Monday to Sunday.
[[nodiscard]] int weekOfYear(const QDateTime &date, const Calendar &calendar = Calendar::current());
/// The local weekday, in the calendar's time zone.
[[nodiscard]] Weekday weekday(const QDateTime &date, const Calendar &calendar = Calendar::current());

[[nodiscard]] QString stringValue(const QDateTime &date, const QString &pattern,
                                  const Calendar &calendar = Calendar::current());
/// The instant `timestamp` seconds after 1970-01-01 00:00 UTC, as text.
[[nodiscard]] QString stringValueFromTimestamp(double timestamp, const QString &pattern,
                                               const Calendar &calendar = Calendar::current());
/// The date that the whole text gives under the pattern, read as Asia/Shanghai time when `chinaTime` is set
/// and in the calendar's time zone otherwise; nothing when the text does not fit.
[[nodiscard]] std::optional<QDateTime> dateFromString(const QString &text, const QString &pattern,
                                                      bool chinaTime,
                                                      const Calendar &calendar = Calendar::current());

/// Calendar days: the time of day stays, across daylight-saving changes too.
[[nodiscard]] QDateTime addingDays(const QDateTime &date, qint64 days,
                                   const Calendar &calendar = Calendar::current());
[[nodiscard]] QDateTime previousDay(const QDateTime &date, const Calendar &calendar = Calendar::current());
/// A day that the other month lacks becomes its last day (31 January to 28 or 29 February).
[[nodiscard]] QDateTime previousMonth(const QDateTime &date, const Calendar &calendar = Calendar::current());
[[nodiscard]] QDateTime nextMonth(const QDateTime &date, const Calendar &calendar = Calendar::current());

/// 00:00 of the first day of the date's month.
[[nodiscard]] QDateTime startOfMonth(const QDateTime &date, const Calendar &calendar = Calendar::current());
/// 00:00 of the last day of the date's month.
[[nodiscard]] QDateTime endOfMonth(const QDateTime &date, const Calendar &calendar = Calendar::current());
/// The same for now.
[[nodiscard]] QDateTime startOfMonth(const Calendar &calendar = Calendar::current());
[[nodiscard]] QDateTime endOfMonth(const Calendar &calendar = Calendar::current());
[[nodiscard]] int daysInMonth(const QDateTime &date, const Calendar &calendar = Calendar::current());
/// 365 or 366 in the Gregorian calendar; 0 for a year that the calendar cannot reach.
[[nodiscard]] int daysInYear(const QDateTime &date, const Calendar &calendar = Calendar::current());
[[nodiscard]] int daysInYear(qint64 year, const Calendar &calendar = Calendar::current());

/// The seven days of the date's week at its time of day. A calendar whose week begins on Sunday gets Monday
/// to Sunday (a Sunday is its week's last day); any other gets Sunday to Saturday, from the Sunday on or
/// before it.
[[nodiscard]] QList<QDateTime> weekDates(const QDateTime &date,
                                         const Calendar &calendar = Calendar::current());

[[nodiscard]] bool isSameYear(const QDateTime &date, const QDateTime &other,
                              const Calendar &calendar = Calendar::current());
[[nodiscard]] bool isSameMonth(const QDateTime &date, const QDateTime &other,
                               const Calendar &calendar = Calendar::current());
/// Same month and the same `weekOfYear`: the two days of one week that straddle a month's end are not.
[[nodiscard]] bool isSameWeek(const QDateTime &date, const QDateTime &other,
                              const Calendar &calendar = Calendar::current());
[[nodiscard]] bool isSameDay(const QDateTime &date, const QDateTime &other,
                             const Calendar &calendar = Calendar::current());
[[nodiscard]] bool isSameHour(const QDateTime &date, const QDateTime &other,
                              const Calendar &calendar = Calendar::current());
[[nodiscard]] bool isSameMinute(const QDateTime &date, const QDateTime &other,
                                const Calendar &calendar = Calendar::current());

} // namespace velmora::ext
