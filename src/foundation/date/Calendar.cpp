#include "foundation/date/Calendar.h"

#include <QLocale>
#include <QTimeZone>

#include <unicode/calendar.h>
#include <unicode/timezone.h>

#include <cmath>
#include <limits>
#include <memory>

namespace velmora {

namespace {

std::unique_ptr<icu::Calendar> makeCalendar(const QByteArray &localeId, const QByteArray &timeZoneId,
                                            int firstWeekday, int minimumDays) {
    UErrorCode status = U_ZERO_ERROR;
    icu::TimeZone *zone = icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZoneId.constData()));
    std::unique_ptr<icu::Calendar> calendar(
        icu::Calendar::createInstance(zone, icu::Locale(localeId.constData()), status));
    if (U_FAILURE(status))
        return nullptr;
    if (firstWeekday >= 1 && firstWeekday <= 7)
        calendar->setFirstDayOfWeek(UCalendarDaysOfWeek(firstWeekday));
    if (minimumDays >= 1 && minimumDays <= 7)
        calendar->setMinimalDaysInFirstWeek(uint8_t(minimumDays));
    return calendar;
}

std::optional<double> millisecondsOf(const QDateTime &date) {
    if (!date.isValid())
        return std::nullopt;
    return double(date.toMSecsSinceEpoch());
}

} // namespace

struct CalendarAccess {
    static std::unique_ptr<icu::Calendar> make(const Calendar &c) {
        return makeCalendar(c.m_localeId, c.m_timeZoneId, c.m_firstWeekday, c.m_minimumDaysInFirstWeek);
    }
    /// ICU's calendar set to the date; nothing for an invalid date.
    static std::unique_ptr<icu::Calendar> at(const Calendar &c, const QDateTime &date) {
        const auto time = millisecondsOf(date);
        auto calendar = make(c);
        if (!time || !calendar)
            return nullptr;
        UErrorCode status = U_ZERO_ERROR;
        calendar->setTime(*time, status);
        return U_SUCCESS(status) ? std::move(calendar) : nullptr;
    }
};

QDateTime instantInZone(double milliseconds, const QByteArray &timeZoneId) {
    constexpr double limit = double(std::numeric_limits<qint64>::max()) / 2;
    if (!std::isfinite(milliseconds) || std::fabs(milliseconds) > limit)
        return {};
    const QTimeZone zone(timeZoneId);
    const auto whole = qint64(std::floor(milliseconds));
    return zone.isValid() ? QDateTime::fromMSecsSinceEpoch(whole, zone)
                          : QDateTime::fromMSecsSinceEpoch(whole, QTimeZone::utc());
}

Calendar::Calendar(QByteArray localeId, QByteArray timeZoneId)
    : m_localeId(std::move(localeId)), m_timeZoneId(std::move(timeZoneId)) {}

Calendar::Calendar(QByteArray localeId, QByteArray timeZoneId, int firstWeekday, int minimumDaysInFirstWeek)
    : m_localeId(std::move(localeId)), m_timeZoneId(std::move(timeZoneId)), m_firstWeekday(firstWeekday),
      m_minimumDaysInFirstWeek(minimumDaysInFirstWeek) {}

Calendar Calendar::current() {
    QByteArray zone = QTimeZone::systemTimeZoneId();
    if (zone.isEmpty())
        zone = "UTC";
    return Calendar(QLocale::system().name().toUtf8(), zone);
}

Calendar Calendar::gregorian(const QByteArray &timeZoneId, int firstWeekday, int minimumDaysInFirstWeek) {
    return Calendar("en@calendar=gregorian", timeZoneId, firstWeekday, minimumDaysInFirstWeek);
}

int Calendar::firstWeekday() const {
    const auto calendar = CalendarAccess::make(*this);
    return calendar ? int(calendar->getFirstDayOfWeek()) : 1;
}

QDateTime Calendar::instant(double milliseconds) const {
    return instantInZone(milliseconds, m_timeZoneId);
}

DateFields Calendar::fields(const QDateTime &date) const {
    auto calendar = CalendarAccess::at(*this, date);
    if (!calendar)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    DateFields fields;
    fields.year = calendar->get(UCAL_YEAR, status);
    fields.month = calendar->get(UCAL_MONTH, status) + 1;
    fields.day = calendar->get(UCAL_DATE, status);
    fields.weekday = calendar->get(UCAL_DAY_OF_WEEK, status);
    fields.weekOfYear = calendar->get(UCAL_WEEK_OF_YEAR, status);
    fields.weekOfMonth = calendar->get(UCAL_WEEK_OF_MONTH, status);
    fields.hour = calendar->get(UCAL_HOUR_OF_DAY, status);
    fields.minute = calendar->get(UCAL_MINUTE, status);
    fields.second = calendar->get(UCAL_SECOND, status);
    return U_SUCCESS(status) ? fields : DateFields{};
}

std::optional<QDateTime> Calendar::adding(const QDateTime &date, Unit unit, qint64 amount) const {
    auto calendar = CalendarAccess::at(*this, date);
    if (!calendar || amount < std::numeric_limits<int32_t>::min() ||
        amount > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    calendar->add(unit == Unit::Day ? UCAL_DATE : UCAL_MONTH, int32_t(amount), status);
    const UDate result = calendar->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    const QDateTime moved = instant(result);
    return moved.isValid() ? std::optional(moved) : std::nullopt;
}

std::optional<QDateTime> Calendar::startOfMonth(const QDateTime &date) const {
    auto calendar = CalendarAccess::at(*this, date);
    if (!calendar)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    calendar->set(UCAL_DATE, 1);
    calendar->set(UCAL_HOUR_OF_DAY, 0);
    calendar->set(UCAL_MINUTE, 0);
    calendar->set(UCAL_SECOND, 0);
    calendar->set(UCAL_MILLISECOND, 0);
    const UDate result = calendar->getTime(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return instant(result);
}

std::optional<QDateTime> Calendar::lastDayOfMonth(const QDateTime &date) const {
    const auto start = startOfMonth(date);
    const auto days = daysInMonth(date);
    if (!start || !days)
        return std::nullopt;
    return adding(*start, Unit::Day, *days - 1);
}

std::optional<int> Calendar::daysInMonth(const QDateTime &date) const {
    auto calendar = CalendarAccess::at(*this, date);
    if (!calendar)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const int days = calendar->getActualMaximum(UCAL_DATE, status);
    return U_SUCCESS(status) ? std::optional(days) : std::nullopt;
}

std::optional<int> Calendar::daysInYear(qint64 year) const {
    auto calendar = CalendarAccess::make(*this);
    if (!calendar || year < std::numeric_limits<int32_t>::min() ||
        year >= std::numeric_limits<int32_t>::max())
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    calendar->clear();
    calendar->set(UCAL_YEAR, int32_t(year + 1));
    const UDate next = calendar->getTime(status);
    calendar->clear();
    calendar->set(UCAL_YEAR, int32_t(year));
    const int32_t days = calendar->fieldDifference(next, UCAL_DATE, status);
    return U_SUCCESS(status) ? std::optional(int(days)) : std::nullopt;
}

std::optional<int> Calendar::weekOfYearFromDayBefore(const QDateTime &date) const {
    if (!date.isValid())
        return std::nullopt;
    const DateFields own = fields(date);
    if (own.month == 1 && own.day == 1)
        return 1;
    const auto dayBefore = adding(date, Unit::Day, -1);
    if (!dayBefore)
        return std::nullopt;
    return fields(*dayBefore).weekOfYear;
}

QList<QDateTime> Calendar::consecutiveDays(const QDateTime &start, int count) const {
    QList<QDateTime> days;
    for (int k = 0; k < count; ++k) {
        if (const auto day = adding(start, Unit::Day, k))
            days.append(*day);
    }
    return days;
}

} // namespace velmora

namespace velmora {

bool sameUpTo(const DateFields &a, const DateFields &b, DatePeriod period) {
    const std::pair<int, int> ordered[] = {
        {a.year, b.year}, {a.month, b.month}, {a.day, b.day}, {a.hour, b.hour}, {a.minute, b.minute}};
    for (int i = 0; i <= int(period); ++i) {
        if (ordered[i].first != ordered[i].second)
            return false;
    }
    return true;
}

bool sameUpTo(const QDateTime &a, const QDateTime &b, DatePeriod period, const Calendar &calendar) {
    return sameUpTo(calendar.fields(a), calendar.fields(b), period);
}

} // namespace velmora
