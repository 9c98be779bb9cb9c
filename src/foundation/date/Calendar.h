#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>

#include <optional>

namespace velmora {

/// The fields of one instant in a calendar. Weekdays count from Sunday 1 to Saturday 7, whatever the first
/// day of the week; months and days count from 1.
struct DateFields {
    int year = 0;
    int month = 0;
    int day = 0;
    int weekday = 0;
    int weekOfYear = 0;
    int weekOfMonth = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const DateFields &, const DateFields &) = default;
};

/// A calendar as a user's settings make it: calendar system and week rules from a locale, and a time zone.
/// It is a value; every operation builds ICU's calendar afresh, so nothing is cached between calls. Steps go
/// by calendar days, which keep the time of day across a daylight-saving change (a day is not always 86,400
/// s). An operation that the calendar cannot carry out (far ends of the range, an invalid date) gives
/// nothing.
class Calendar {
public:
    enum class Unit { Day, Month };

    /// The user's calendar at this moment: the system locale's calendar and week rules, the system time zone.
    [[nodiscard]] static Calendar current();
    /// The Gregorian calendar in the time zone (an IANA name), with the first weekday (1 Sunday to 7
    /// Saturday) and the number of days the first week of a year must have.
    [[nodiscard]] static Calendar gregorian(const QByteArray &timeZoneId, int firstWeekday,
                                            int minimumDaysInFirstWeek = 1);
    /// A calendar of an ICU locale (its calendar system and week rules, e.g. "de_DE") in a time zone.
    Calendar(QByteArray localeId, QByteArray timeZoneId);

    [[nodiscard]] const QByteArray &timeZoneId() const { return m_timeZoneId; }
    /// 1 Sunday to 7 Saturday.
    [[nodiscard]] int firstWeekday() const;

    /// All fields at once; zeros for an invalid date.
    [[nodiscard]] DateFields fields(const QDateTime &date) const;
    [[nodiscard]] std::optional<QDateTime> adding(const QDateTime &date, Unit unit, qint64 amount) const;
    /// 00:00 of the first day of the date's month (the first instant of that day where midnight is skipped).
    [[nodiscard]] std::optional<QDateTime> startOfMonth(const QDateTime &date) const;
    /// 00:00 of the last day of the date's month.
    [[nodiscard]] std::optional<QDateTime> lastDayOfMonth(const QDateTime &date) const;
    [[nodiscard]] std::optional<int> daysInMonth(const QDateTime &date) const;
    /// Calendar days from the first instant of the year to that of the next.
    [[nodiscard]] std::optional<int> daysInYear(qint64 year) const;
    /// 1 on the first of January; otherwise the calendar's week of the year of the day before. Counting from
    /// the day before makes a week's last day, not its first, the one that shares the week's number.
    [[nodiscard]] std::optional<int> weekOfYearFromDayBefore(const QDateTime &date) const;
    /// The start and the days after it, `count` in all, each at the start's time of day; a day that the
    /// calendar cannot give is left out.
    [[nodiscard]] QList<QDateTime> consecutiveDays(const QDateTime &start, int count) const;

    /// The instant (milliseconds since 1970 UTC) shown in this calendar's time zone.
    [[nodiscard]] QDateTime instant(double milliseconds) const;

private:
    friend struct CalendarAccess;
    Calendar(QByteArray localeId, QByteArray timeZoneId, int firstWeekday, int minimumDaysInFirstWeek);

    QByteArray m_localeId;
    QByteArray m_timeZoneId;
    int m_firstWeekday = 0; // 0: the locale's own
    int m_minimumDaysInFirstWeek = 0;
};

/// The instant (milliseconds since 1970 UTC) in the named time zone, or in UTC when Qt does not know the
/// zone.
[[nodiscard]] QDateTime instantInZone(double milliseconds, const QByteArray &timeZoneId);

} // namespace velmora

namespace velmora {

/// The coarsest fields that two dates must share, each including those above it.
enum class DatePeriod { Year, Month, Day, Hour, Minute };

/// Whether the years, and down to the period every field below the year, are equal; stops at the first
/// difference.
[[nodiscard]] bool sameUpTo(const DateFields &a, const DateFields &b, DatePeriod period);
/// The same for two dates in a calendar.
[[nodiscard]] bool sameUpTo(const QDateTime &a, const QDateTime &b, DatePeriod period,
                            const Calendar &calendar);

} // namespace velmora
