#include "foundation/date/DateUtilities.h"

#include "foundation/date/DateFormat.h"

#include <QTimeZone>

namespace velmora::ext {

namespace {

QDateTime orSame(const std::optional<QDateTime> &moved, const QDateTime &date) {
    return moved.value_or(date);
}

} // namespace

DateComponents components(const QDateTime &date, const Calendar &calendar) {
    return calendar.fields(date);
}
int year(const QDateTime &date, const Calendar &calendar) {
    return calendar.fields(date).year;
}
int month(const QDateTime &date, const Calendar &calendar) {
    return calendar.fields(date).month;
}
int day(const QDateTime &date, const Calendar &calendar) {
    return calendar.fields(date).day;
}
int hour(const QDateTime &date, const Calendar &calendar) {
    return calendar.fields(date).hour;
}
int minute(const QDateTime &date, const Calendar &calendar) {
    return calendar.fields(date).minute;
}
int second(const QDateTime &date, const Calendar &calendar) {
    return calendar.fields(date).second;
}
int weekOfMonth(const QDateTime &date, const Calendar &calendar) {
    return calendar.fields(date).weekOfMonth;
}

int weekOfYear(const QDateTime &date, const Calendar &calendar) {
    return calendar.weekOfYearFromDayBefore(date).value_or(0);
}

Weekday weekday(const QDateTime &date, const Calendar &calendar) {
    return weekdayFromCalendarNumber(calendar.fields(date).weekday).value_or(Weekday::monday);
}

QString stringValue(const QDateTime &date, const QString &pattern, const Calendar &calendar) {
    return DateFormat::format(date, pattern, calendar.timeZoneId());
}

QString stringValueFromTimestamp(double timestamp, const QString &pattern, const Calendar &calendar) {
    return stringValue(calendar.instant(timestamp * 1000.0), pattern, calendar);
}

std::optional<QDateTime> dateFromString(const QString &text, const QString &pattern, bool chinaTime,
                                        const Calendar &calendar) {
    QByteArray zone = calendar.timeZoneId();
    if (chinaTime)
        zone = QTimeZone::isTimeZoneIdAvailable("Asia/Shanghai") ? QByteArray("Asia/Shanghai")
                                                                 : QTimeZone::systemTimeZoneId();
    return DateFormat::parse(text, pattern, zone);
}

QDateTime addingDays(const QDateTime &date, qint64 days, const Calendar &calendar) {
    return orSame(calendar.adding(date, Calendar::Unit::Day, days), date);
}

QDateTime previousDay(const QDateTime &date, const Calendar &calendar) {
    return addingDays(date, -1, calendar);
}

QDateTime previousMonth(const QDateTime &date, const Calendar &calendar) {
    return orSame(calendar.adding(date, Calendar::Unit::Month, -1), date);
}

QDateTime nextMonth(const QDateTime &date, const Calendar &calendar) {
    return orSame(calendar.adding(date, Calendar::Unit::Month, 1), date);
}

QDateTime startOfMonth(const QDateTime &date, const Calendar &calendar) {
    return orSame(calendar.startOfMonth(date), date);
}

QDateTime endOfMonth(const QDateTime &date, const Calendar &calendar) {
    return orSame(calendar.lastDayOfMonth(date), date);
}

QDateTime startOfMonth(const Calendar &calendar) {
    return startOfMonth(QDateTime::currentDateTime(), calendar);
}

QDateTime endOfMonth(const Calendar &calendar) {
    return endOfMonth(QDateTime::currentDateTime(), calendar);
}

int daysInMonth(const QDateTime &date, const Calendar &calendar) {
    return calendar.daysInMonth(date).value_or(0);
}

int daysInYear(const QDateTime &date, const Calendar &calendar) {
    return daysInYear(calendar.fields(date).year, calendar);
}

int daysInYear(qint64 year, const Calendar &calendar) {
    return calendar.daysInYear(year).value_or(0);
}

QList<QDateTime> weekDates(const QDateTime &date, const Calendar &calendar) {
    const int number = calendar.fields(date).weekday;
    if (number == 0)
        return {};
    // Days back to the week's first day: Monday for a Sunday-first calendar (so that Sunday closes its week),
    // else Sunday.
    const int back = calendar.firstWeekday() == 1 ? (number + 5) % 7 : number - 1;
    const auto start = calendar.adding(date, Calendar::Unit::Day, -back);
    if (!start)
        return {};
    return calendar.consecutiveDays(*start, 7);
}

bool isSameYear(const QDateTime &date, const QDateTime &other, const Calendar &calendar) {
    return sameUpTo(date, other, DatePeriod::Year, calendar);
}

bool isSameMonth(const QDateTime &date, const QDateTime &other, const Calendar &calendar) {
    return sameUpTo(date, other, DatePeriod::Month, calendar);
}

bool isSameWeek(const QDateTime &date, const QDateTime &other, const Calendar &calendar) {
    return isSameMonth(date, other, calendar) && weekOfYear(date, calendar) == weekOfYear(other, calendar);
}

bool isSameDay(const QDateTime &date, const QDateTime &other, const Calendar &calendar) {
    return sameUpTo(date, other, DatePeriod::Day, calendar);
}

bool isSameHour(const QDateTime &date, const QDateTime &other, const Calendar &calendar) {
    return sameUpTo(date, other, DatePeriod::Hour, calendar);
}

bool isSameMinute(const QDateTime &date, const QDateTime &other, const Calendar &calendar) {
    return sameUpTo(date, other, DatePeriod::Minute, calendar);
}

} // namespace velmora::ext
