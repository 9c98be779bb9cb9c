#pragma once

#include "foundation/Namespaces.h"
#include "foundation/date/Calendar.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace velmora::kit {

// The kit's date helpers: the user's current calendar (read at every call; a caller may hand in another) and
// the locale "en_US_POSIX" for texts. Weekdays here count from Monday 1 to Sunday 7. Where the calendar
// cannot give a date (the far ends of its range, an invalid date), a step gives the date back unchanged.

/// The date that the whole text gives under the pattern, in the calendar's time zone; nothing when it does
/// not fit.
[[nodiscard]] std::optional<QDateTime> dateWithFormat(const QString &pattern, const QString &text,
                                                      const Calendar &calendar = Calendar::current());
/// The text of the instant `seconds` after 1970-01-01 00:00 UTC.
[[nodiscard]] QString dateStringWithFormat(const QString &pattern, double seconds,
                                           const Calendar &calendar = Calendar::current());
[[nodiscard]] QString stringValueWithFormat(const QDateTime &date, const QString &pattern,
                                            const Calendar &calendar = Calendar::current());
/// The date written with the pattern and read back, so that what the pattern leaves out is dropped
/// ("yyyy-MM-dd" gives midnight of the same day).
[[nodiscard]] std::optional<QDateTime> dateWithFormatString(const QDateTime &date, const QString &pattern,
                                                            const Calendar &calendar = Calendar::current());

[[nodiscard]] DateFields dateComponents(const QDateTime &date,
                                        const Calendar &calendar = Calendar::current());
[[nodiscard]] quint64 year(const QDateTime &date, const Calendar &calendar = Calendar::current());
[[nodiscard]] quint64 month(const QDateTime &date, const Calendar &calendar = Calendar::current());
[[nodiscard]] quint64 day(const QDateTime &date, const Calendar &calendar = Calendar::current());
[[nodiscard]] quint64 hour(const QDateTime &date, const Calendar &calendar = Calendar::current());
[[nodiscard]] quint64 minute(const QDateTime &date, const Calendar &calendar = Calendar::current());
[[nodiscard]] quint64 second(const QDateTime &date, const Calendar &calendar = Calendar::current());
/// Monday 1 to Sunday 7.
[[nodiscard]] qint64 weekday(const QDateTime &date, const Calendar &calendar = Calendar::current());
/// "星期一" for 1 to "星期日" for 7; the empty text for anything else.
[[nodiscard]] QString transformWeekdayToString(qint64 weekday);
[[nodiscard]] QString weekdayString(const QDateTime &date, const Calendar &calendar = Calendar::current());
/// `weekday` of the first day of the date's month.
[[nodiscard]] qint64 dayOfFirstDayInCurrentMonth(const QDateTime &date,
                                                 const Calendar &calendar = Calendar::current());
/// 1 on the first of January, else the calendar's week number of the day before.
[[nodiscard]] quint64 indexOfWeekInYear(const QDateTime &date,
                                        const Calendar &calendar = Calendar::current());
[[nodiscard]] quint64 indexOfWeekInYearWithToday(const Calendar &calendar = Calendar::current());
[[nodiscard]] quint64 numberOfDaysInMonth(const QDateTime &date,
                                          const Calendar &calendar = Calendar::current());

/// 00:00 of the first day of the date's month.
[[nodiscard]] QDateTime firstDayOfMonth(const QDateTime &date,
                                        const Calendar &calendar = Calendar::current());
/// 00:00 of the last day of the date's month.
[[nodiscard]] QDateTime lastDayOfMonth(const QDateTime &date, const Calendar &calendar = Calendar::current());
[[nodiscard]] QDateTime firstDayOfCurrentMonth(const Calendar &calendar = Calendar::current());
[[nodiscard]] QDateTime lastDayOfCurrentMonth(const Calendar &calendar = Calendar::current());
/// One month back or on; a day that the month lacks becomes its last day.
[[nodiscard]] QDateTime dayInThePreviousMonth(const QDateTime &date,
                                              const Calendar &calendar = Calendar::current());
[[nodiscard]] QDateTime dayInTheNextMonth(const QDateTime &date,
                                          const Calendar &calendar = Calendar::current());
/// Calendar days: the time of day stays, across daylight-saving changes too.
[[nodiscard]] QDateTime dateAddDays(const QDateTime &date, qint64 days,
                                    const Calendar &calendar = Calendar::current());
[[nodiscard]] QDateTime yesterday(const QDateTime &date, const Calendar &calendar = Calendar::current());
/// Monday to Sunday of the date's week, at its time of day, whatever the calendar's first weekday. The steps
/// are calendar days, so a week with a clock change still has seven different dates.
[[nodiscard]] QList<QDateTime> datesForWholeWeek(const QDateTime &date,
                                                 const Calendar &calendar = Calendar::current());

[[nodiscard]] bool sameYearWithDate(const QDateTime &date, const QDateTime &other,
                                    const Calendar &calendar = Calendar::current());
[[nodiscard]] bool sameMonthWithDate(const QDateTime &date, const QDateTime &other,
                                     const Calendar &calendar = Calendar::current());
[[nodiscard]] bool sameDayWithDate(const QDateTime &date, const QDateTime &other,
                                   const Calendar &calendar = Calendar::current());
[[nodiscard]] bool sameHourWithDate(const QDateTime &date, const QDateTime &other,
                                    const Calendar &calendar = Calendar::current());
[[nodiscard]] bool sameMinuteWithDate(const QDateTime &date, const QDateTime &other,
                                      const Calendar &calendar = Calendar::current());
/// Same year and the same `indexOfWeekInYear`: 31 December and 1 January never share a week.
[[nodiscard]] bool sameWeekWithDate(const QDateTime &date, const QDateTime &other,
                                    const Calendar &calendar = Calendar::current());

} // namespace velmora::kit
