#include "foundation/date/DateExtensions.h"

#include "foundation/date/DateFormat.h"
#include "foundation/date/Weekday.h"

namespace velmora::kit {

namespace {

quint64 unsignedOf(int value) {
    return value < 0 ? 0 : quint64(value);
}

} // namespace

std::optional<QDateTime> dateWithFormat(const QString &pattern, const QString &text,
                                        const Calendar &calendar) {
    return DateFormat::parse(text, pattern, calendar.timeZoneId());
}

QString dateStringWithFormat(const QString &pattern, double seconds, const Calendar &calendar) {
    return stringValueWithFormat(calendar.instant(seconds * 1000.0), pattern, calendar);
}

QString stringValueWithFormat(const QDateTime &date, const QString &pattern, const Calendar &calendar) {
    return DateFormat::format(date, pattern, calendar.timeZoneId());
}

std::optional<QDateTime> dateWithFormatString(const QDateTime &date, const QString &pattern,
                                              const Calendar &calendar) {
    return dateWithFormat(pattern, stringValueWithFormat(date, pattern, calendar), calendar);
}

DateFields dateComponents(const QDateTime &date, const Calendar &calendar) {
    return calendar.fields(date);
}
quint64 year(const QDateTime &date, const Calendar &calendar) {
    return unsignedOf(calendar.fields(date).year);
}
quint64 month(const QDateTime &date, const Calendar &calendar) {
    return unsignedOf(calendar.fields(date).month);
}
quint64 day(const QDateTime &date, const Calendar &calendar) {
    return unsignedOf(calendar.fields(date).day);
}
quint64 hour(const QDateTime &date, const Calendar &calendar) {
    return unsignedOf(calendar.fields(date).hour);
}
quint64 minute(const QDateTime &date, const Calendar &calendar) {
    return unsignedOf(calendar.fields(date).minute);
}
quint64 second(const QDateTime &date, const Calendar &calendar) {
    return unsignedOf(calendar.fields(date).second);
}

qint64 weekday(const QDateTime &date, const Calendar &calendar) {
    const auto day = weekdayFromCalendarNumber(calendar.fields(date).weekday);
    return day ? qint64(*day) + 1 : 1;
}

QString transformWeekdayToString(qint64 weekday) {
    if (weekday < 1 || weekday > 7)
        return {};
    return chineseName(Weekday(weekday - 1), 1);
}

QString weekdayString(const QDateTime &date, const Calendar &calendar) {
    return transformWeekdayToString(weekday(date, calendar));
}

qint64 dayOfFirstDayInCurrentMonth(const QDateTime &date, const Calendar &calendar) {
    return weekday(firstDayOfMonth(date, calendar), calendar);
}

quint64 indexOfWeekInYear(const QDateTime &date, const Calendar &calendar) {
    return unsignedOf(calendar.weekOfYearFromDayBefore(date).value_or(0));
}

quint64 indexOfWeekInYearWithToday(const Calendar &calendar) {
    return indexOfWeekInYear(QDateTime::currentDateTime(), calendar);
}

quint64 numberOfDaysInMonth(const QDateTime &date, const Calendar &calendar) {
    return unsignedOf(calendar.daysInMonth(date).value_or(0));
}

QDateTime firstDayOfMonth(const QDateTime &date, const Calendar &calendar) {
    return calendar.startOfMonth(date).value_or(date);
}

QDateTime lastDayOfMonth(const QDateTime &date, const Calendar &calendar) {
    return calendar.lastDayOfMonth(date).value_or(date);
}

QDateTime firstDayOfCurrentMonth(const Calendar &calendar) {
    return firstDayOfMonth(QDateTime::currentDateTime(), calendar);
}

QDateTime lastDayOfCurrentMonth(const Calendar &calendar) {
    return lastDayOfMonth(QDateTime::currentDateTime(), calendar);
}

QDateTime dayInThePreviousMonth(const QDateTime &date, const Calendar &calendar) {
    return calendar.adding(date, Calendar::Unit::Month, -1).value_or(date);
}

QDateTime dayInTheNextMonth(const QDateTime &date, const Calendar &calendar) {
    return calendar.adding(date, Calendar::Unit::Month, 1).value_or(date);
}

QDateTime dateAddDays(const QDateTime &date, qint64 days, const Calendar &calendar) {
    return calendar.adding(date, Calendar::Unit::Day, days).value_or(date);
}

QDateTime yesterday(const QDateTime &date, const Calendar &calendar) {
    return dateAddDays(date, -1, calendar);
}

QList<QDateTime> datesForWholeWeek(const QDateTime &date, const Calendar &calendar) {
    const auto monday = calendar.adding(date, Calendar::Unit::Day, 1 - weekday(date, calendar));
    if (!monday)
        return {};
    return calendar.consecutiveDays(*monday, 7);
}

bool sameYearWithDate(const QDateTime &date, const QDateTime &other, const Calendar &calendar) {
    return sameUpTo(date, other, DatePeriod::Year, calendar);
}

bool sameMonthWithDate(const QDateTime &date, const QDateTime &other, const Calendar &calendar) {
    return sameUpTo(date, other, DatePeriod::Month, calendar);
}

bool sameDayWithDate(const QDateTime &date, const QDateTime &other, const Calendar &calendar) {
    return sameUpTo(date, other, DatePeriod::Day, calendar);
}

bool sameHourWithDate(const QDateTime &date, const QDateTime &other, const Calendar &calendar) {
    return sameUpTo(date, other, DatePeriod::Hour, calendar);
}

bool sameMinuteWithDate(const QDateTime &date, const QDateTime &other, const Calendar &calendar) {
    return sameUpTo(date, other, DatePeriod::Minute, calendar);
}

bool sameWeekWithDate(const QDateTime &date, const QDateTime &other, const Calendar &calendar) {
    return sameYearWithDate(date, other, calendar) &&
           indexOfWeekInYear(date, calendar) == indexOfWeekInYear(other, calendar);
}

} // namespace velmora::kit
