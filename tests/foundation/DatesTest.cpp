// Calendar work in handed-in calendars: Berlin with a Sunday-first week (as in the United States) and with a
// Monday-first ISO week, so that results do not depend on the machine's zone or locale.
#include "foundation/date/DateExtensions.h"
#include "foundation/date/DateUtilities.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

const Calendar sundayFirst = Calendar::gregorian("Europe/Berlin", 1, 1);
const Calendar mondayFirst = Calendar::gregorian("Europe/Berlin", 2, 4);

QDateTime at(const char *local, const QByteArray &zone = "Europe/Berlin") {
    QDateTime date = QDateTime::fromString(QString::fromLatin1(local), Qt::ISODate);
    date.setTimeZone(QTimeZone(zone));
    return date;
}

QStringList texts(const QList<QDateTime> &dates, const Calendar &calendar) {
    QStringList list;
    for (const QDateTime &date : dates)
        list.append(ext::stringValue(date, "EEE yyyy-MM-dd HH:mm", calendar));
    return list;
}

} // namespace

TEST(WholeWeek, StepsByCalendarDaysAcrossClockChanges) {
    struct Case {
        const char *date;
        QByteArray zone;
        QStringList expected;
    };
    const Case cases[] = {
        // The clocks go back on Sunday 26 October 2025: the Sunday keeps the time of day.
        {"2025-10-22T23:30:00",
         "Europe/Berlin",
         {"Mon 2025-10-20 23:30", "Tue 2025-10-21 23:30", "Wed 2025-10-22 23:30", "Thu 2025-10-23 23:30",
          "Fri 2025-10-24 23:30", "Sat 2025-10-25 23:30", "Sun 2025-10-26 23:30"}},
        // Tehran put its clocks back at midnight on Tuesday 21 September 2021: steps of 86,400 s would have
        // given that Tuesday twice and no Wednesday.
        {"2021-09-24T00:30:00",
         "Asia/Tehran",
         {"Mon 2021-09-20 00:30", "Tue 2021-09-21 00:30", "Wed 2021-09-22 00:30", "Thu 2021-09-23 00:30",
          "Fri 2021-09-24 00:30", "Sat 2021-09-25 00:30", "Sun 2021-09-26 00:30"}},
        // A Sunday belongs to the week that began six days before.
        {"2025-03-30T12:00:00",
         "Europe/Berlin",
         {"Mon 2025-03-24 12:00", "Tue 2025-03-25 12:00", "Wed 2025-03-26 12:00", "Thu 2025-03-27 12:00",
          "Fri 2025-03-28 12:00", "Sat 2025-03-29 12:00", "Sun 2025-03-30 12:00"}},
    };
    for (const Case &c : cases) {
        for (const int firstWeekday : {1, 2}) {
            const Calendar calendar = Calendar::gregorian(c.zone, firstWeekday);
            EXPECT_EQ(texts(kit::datesForWholeWeek(at(c.date, c.zone), calendar), calendar), c.expected)
                << c.date << " first weekday " << firstWeekday;
        }
    }
}

TEST(WeekDates, SundayFirstCalendarsRunMondayToSundayAndKeepTheSunday) {
    struct Case {
        const char *date;
        const Calendar *calendar;
        const char *first;
        const char *last;
    };
    const Case cases[] = {
        {"2025-10-22T09:00:00", &sundayFirst, "Mon 2025-10-20 09:00", "Sun 2025-10-26 09:00"},
        // A Sunday closes its own week; it does not open the next.
        {"2025-10-26T09:00:00", &sundayFirst, "Mon 2025-10-20 09:00", "Sun 2025-10-26 09:00"},
        {"2025-10-20T09:00:00", &sundayFirst, "Mon 2025-10-20 09:00", "Sun 2025-10-26 09:00"},
        // Any other first weekday: Sunday to Saturday from the Sunday on or before the date.
        {"2025-10-22T09:00:00", &mondayFirst, "Sun 2025-10-19 09:00", "Sat 2025-10-25 09:00"},
        {"2025-10-26T09:00:00", &mondayFirst, "Sun 2025-10-26 09:00", "Sat 2025-11-01 09:00"},
    };
    for (const Case &c : cases) {
        const QStringList week = texts(ext::weekDates(at(c.date), *c.calendar), *c.calendar);
        ASSERT_EQ(week.size(), 7) << c.date;
        EXPECT_EQ(week.first(), c.first) << c.date;
        EXPECT_EQ(week.last(), c.last) << c.date;
        EXPECT_TRUE(week.contains(ext::stringValue(at(c.date), "EEE yyyy-MM-dd HH:mm", *c.calendar)));
    }
}

TEST(WeekNumbers, CountFromTheDayBefore) {
    for (const char *newYear : {"2022-01-01T10:00:00", "2023-01-01T00:00:00", "2027-01-01T23:59:00"}) {
        EXPECT_EQ(ext::weekOfYear(at(newYear), sundayFirst), 1) << newYear;
        EXPECT_EQ(ext::weekOfYear(at(newYear), mondayFirst), 1) << newYear;
        EXPECT_EQ(kit::indexOfWeekInYear(at(newYear), mondayFirst), 1u) << newYear;
    }
    // Sunday-first: Sunday 2025-10-26 has the number of the Saturday before; Monday starts the next number.
    const int saturday = ext::weekOfYear(at("2025-10-25T12:00:00"), sundayFirst);
    EXPECT_EQ(ext::weekOfYear(at("2025-10-26T12:00:00"), sundayFirst), saturday);
    EXPECT_EQ(ext::weekOfYear(at("2025-10-27T12:00:00"), sundayFirst), saturday + 1);
    // Monday-first: a Monday has the number of the Sunday before it.
    EXPECT_EQ(ext::weekOfYear(at("2025-10-27T12:00:00"), mondayFirst),
              ext::weekOfYear(at("2025-10-26T12:00:00"), mondayFirst));
    EXPECT_EQ(kit::indexOfWeekInYear(at("2025-10-22T12:00:00"), mondayFirst), 43u);
}

TEST(SamePeriod, WeeksDoNotCrossMonthsOrYears) {
    struct Case {
        const char *a;
        const char *b;
        bool sameWeek;    // the extension's rule: same month too
        bool sameWeekKit; // the kit's rule: same year
    };
    const Case cases[] = {
        {"2025-10-21T08:00:00", "2025-10-23T20:00:00", true, true},
        {"2025-10-31T08:00:00", "2025-11-01T08:00:00", false, true}, // one week, two months
        {"2024-12-31T08:00:00", "2025-01-01T08:00:00", false, false},
        {"2024-10-22T08:00:00", "2025-10-21T08:00:00", false, false}, // same week number, other year
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ext::isSameWeek(at(c.a), at(c.b), sundayFirst), c.sameWeek) << c.a << ' ' << c.b;
        EXPECT_EQ(kit::sameWeekWithDate(at(c.a), at(c.b), sundayFirst), c.sameWeekKit) << c.a << ' ' << c.b;
    }
    const QDateTime date = at("2025-10-22T08:15:30");
    EXPECT_FALSE(ext::isSameDay(date, at("2024-10-22T08:15:30"), sundayFirst));
    EXPECT_TRUE(ext::isSameMinute(date, at("2025-10-22T08:15:59"), sundayFirst));
    EXPECT_FALSE(ext::isSameMinute(date, at("2025-10-22T09:15:30"), sundayFirst));
    EXPECT_TRUE(ext::isSameHour(date, at("2025-10-22T08:59:00"), sundayFirst));
    EXPECT_TRUE(kit::sameDayWithDate(date, at("2025-10-22T23:59:59"), sundayFirst));
    EXPECT_FALSE(kit::sameMonthWithDate(date, at("2024-10-22T08:15:30"), sundayFirst));
    EXPECT_TRUE(kit::sameMinuteWithDate(date, at("2025-10-22T08:15:00"), sundayFirst));
    // Same local day in Berlin, different days in UTC.
    EXPECT_TRUE(ext::isSameDay(at("2025-10-22T00:30:00"), at("2025-10-22T23:30:00"), sundayFirst));
    EXPECT_FALSE(
        ext::isSameDay(at("2025-10-22T00:30:00"), at("2025-10-22T23:30:00"), Calendar::gregorian("UTC", 1)));
}

TEST(MonthArithmetic, BoundsLengthsAndSteps) {
    const auto text = [](const QDateTime &date) {
        return ext::stringValue(date, "yyyy-MM-dd HH:mm", sundayFirst);
    };
    EXPECT_EQ(text(ext::nextMonth(at("2024-01-31T10:20:00"), sundayFirst)), "2024-02-29 10:20");
    EXPECT_EQ(text(ext::previousMonth(at("2023-03-31T10:20:00"), sundayFirst)), "2023-02-28 10:20");
    EXPECT_EQ(text(kit::dayInTheNextMonth(at("2023-01-31T10:20:00"), sundayFirst)), "2023-02-28 10:20");
    EXPECT_EQ(text(kit::dayInThePreviousMonth(at("2024-03-31T10:20:00"), sundayFirst)), "2024-02-29 10:20");
    for (const char *february : {"2024-02-01T00:00:00", "2024-02-15T13:00:00", "2024-02-29T23:59:00"}) {
        EXPECT_EQ(text(ext::endOfMonth(at(february), sundayFirst)), "2024-02-29 00:00");
        EXPECT_EQ(text(kit::lastDayOfMonth(at(february), sundayFirst)), "2024-02-29 00:00");
        EXPECT_EQ(ext::daysInMonth(at(february), sundayFirst), 29);
    }
    EXPECT_EQ(text(ext::startOfMonth(at("2025-03-30T12:00:00"), sundayFirst)), "2025-03-01 00:00");
    EXPECT_EQ(text(kit::firstDayOfMonth(at("2025-10-31T23:00:00"), sundayFirst)), "2025-10-01 00:00");
    EXPECT_EQ(ext::daysInMonth(at("2025-01-10T00:00:00"), sundayFirst), 31);
    EXPECT_EQ(kit::numberOfDaysInMonth(at("2023-02-10T00:00:00"), sundayFirst), 28u);
    for (const auto &[year, days] : {std::pair{2000, 366}, {2024, 366}, {1900, 365}, {2023, 365}})
        EXPECT_EQ(ext::daysInYear(qint64(year), sundayFirst), days) << year;
    EXPECT_EQ(ext::daysInYear(at("2024-07-01T00:00:00"), sundayFirst), 366);
    // Days keep the time of day over the change to summer time, though that day is 23 hours long.
    const QDateTime saturday = at("2025-03-29T02:30:00");
    EXPECT_EQ(text(ext::addingDays(saturday, 2, sundayFirst)), "2025-03-31 02:30");
    EXPECT_EQ(text(kit::dateAddDays(saturday, -6, sundayFirst)), "2025-03-23 02:30");
    EXPECT_EQ(text(kit::yesterday(at("2025-03-01T08:00:00"), sundayFirst)), "2025-02-28 08:00");
    EXPECT_EQ(text(ext::previousDay(at("2025-01-01T08:00:00"), sundayFirst)), "2024-12-31 08:00");
    // What the calendar cannot give leaves the date as it is.
    EXPECT_FALSE(ext::addingDays(QDateTime(), 1, sundayFirst).isValid());
    const QDateTime date = at("2025-10-22T08:00:00");
    EXPECT_EQ(ext::addingDays(date, std::numeric_limits<qint64>::max(), sundayFirst), date);
    EXPECT_EQ(ext::daysInYear(std::numeric_limits<qint64>::max(), sundayFirst), 0);
    EXPECT_TRUE(ext::weekDates(QDateTime(), sundayFirst).isEmpty());
}

TEST(Weekdays, NumbersNamesAndLocalTime) {
    EXPECT_EQ(kit::weekday(at("2025-10-26T12:00:00"), sundayFirst), 7);
    EXPECT_EQ(kit::weekday(at("2025-10-27T12:00:00"), sundayFirst), 1);
    EXPECT_EQ(kit::weekdayString(at("2025-10-27T12:00:00"), sundayFirst), u"星期一"_qs);
    EXPECT_EQ(kit::transformWeekdayToString(7), u"星期日"_qs);
    EXPECT_EQ(kit::transformWeekdayToString(0), "");
    EXPECT_EQ(kit::transformWeekdayToString(8), "");
    EXPECT_EQ(kit::dayOfFirstDayInCurrentMonth(at("2025-10-22T12:00:00"), sundayFirst),
              3); // 1 October: Wednesday

    // 23:30 UTC on a Sunday is already Monday in Berlin.
    const QDateTime lateSunday = at("2025-10-26T23:30:00", "UTC");
    EXPECT_EQ(ext::weekday(lateSunday, sundayFirst), Weekday::monday);
    EXPECT_EQ(ext::weekday(lateSunday, Calendar::gregorian("UTC", 1)), Weekday::sunday);

    EXPECT_EQ(weekdayFromRawValue("Monday"), Weekday::monday);
    for (const char *wrong : {"monday", "MONDAY", " Monday", "Monday ", "Mon", ""})
        EXPECT_FALSE(weekdayFromRawValue(wrong).has_value()) << wrong;
    EXPECT_EQ(rawValue(Weekday::sunday), "Sunday");
    EXPECT_EQ(chineseName(Weekday::sunday, 0), u"周日"_qs);
    EXPECT_EQ(chineseName(Weekday::sunday, 1), u"星期日"_qs);
    EXPECT_EQ(chineseName(Weekday::sunday, -1), u"星期日"_qs);
    EXPECT_EQ(chineseName(Weekday::wednesday, 0), u"周三"_qs);
}

TEST(DateTexts, FixedLocaleStrictReadingAndChinaTime) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(ext::stringValue(at("2025-10-27T12:00:00"), "EEEE, d MMMM", sundayFirst), "Monday, 27 October");
    QLocale::setDefault(before);

    EXPECT_EQ(ext::stringValueFromTimestamp(0, "yyyy-MM-dd HH:mm", sundayFirst), "1970-01-01 01:00");
    EXPECT_EQ(kit::dateStringWithFormat("yyyy-MM-dd HH:mm:ss", 1761442200.0, sundayFirst),
              "2025-10-26 02:30:00");

    const auto china = ext::dateFromString("2024-03-01 08:00", "yyyy-MM-dd HH:mm", true, sundayFirst);
    ASSERT_TRUE(china.has_value());
    EXPECT_EQ(china->toUTC(), QDateTime(QDate(2024, 3, 1), QTime(0, 0), QTimeZone::utc()));
    const auto local = ext::dateFromString("2024-03-01 08:00", "yyyy-MM-dd HH:mm", false, sundayFirst);
    ASSERT_TRUE(local.has_value());
    EXPECT_EQ(local->toUTC(), QDateTime(QDate(2024, 3, 1), QTime(7, 0), QTimeZone::utc()));

    for (const char *wrong : {"2024-02-30", "2024-13-01", "2024-03-01 x", "01.03.2024", ""})
        EXPECT_FALSE(kit::dateWithFormat("yyyy-MM-dd", wrong, sundayFirst).has_value()) << wrong;
    EXPECT_EQ(kit::dateWithFormat("yyyy-MM-dd", "2024-02-29", sundayFirst), at("2024-02-29T00:00:00"));

    EXPECT_EQ(kit::dateWithFormatString(at("2025-10-26T17:45:12"), "yyyy-MM-dd", sundayFirst),
              at("2025-10-26T00:00:00"));
    EXPECT_EQ(kit::stringValueWithFormat(at("2025-10-26T17:45:12"), "yyyyMMddHHmmss", sundayFirst),
              "20251026174512");
    const DateFields fields = kit::dateComponents(at("2025-10-26T17:45:12"), sundayFirst);
    EXPECT_EQ(fields.year, 2025);
    EXPECT_EQ(fields.weekday, 1); // the calendar's own numbering: Sunday 1
    EXPECT_EQ(kit::minute(at("2025-10-26T17:45:12"), sundayFirst), 45u);
    EXPECT_EQ(ext::second(at("2025-10-26T17:45:12"), sundayFirst), 12);
}

TEST(CurrentCalendar, IsReadAtEveryCall) {
    const QByteArray before = qgetenv("TZ");
    const QDateTime midnightUtc(QDate(2025, 1, 15), QTime(0, 0), QTimeZone::utc());
    qputenv("TZ", "Asia/Tokyo");
    EXPECT_EQ(Calendar::current().timeZoneId(), "Asia/Tokyo");
    EXPECT_EQ(ext::hour(midnightUtc), 9);
    qputenv("TZ", "America/New_York");
    EXPECT_EQ(ext::hour(midnightUtc), 19);
    EXPECT_EQ(kit::day(midnightUtc), 14u);
    if (before.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", before);

    const QDateTime now = QDateTime::currentDateTime();
    EXPECT_LE(ext::startOfMonth(), now);
    EXPECT_LE(kit::firstDayOfCurrentMonth(), now);
    EXPECT_GE(kit::indexOfWeekInYearWithToday(), 1u);
}
