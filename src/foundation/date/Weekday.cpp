#include "foundation/date/Weekday.h"

#include <array>

namespace velmora {

namespace {

struct Names {
    const char16_t *english;
    const char16_t *shortChinese;
    const char16_t *longChinese;
};

constexpr std::array<Names, 7> names{{
    {u"Monday", u"周一", u"星期一"},
    {u"Tuesday", u"周二", u"星期二"},
    {u"Wednesday", u"周三", u"星期三"},
    {u"Thursday", u"周四", u"星期四"},
    {u"Friday", u"周五", u"星期五"},
    {u"Saturday", u"周六", u"星期六"},
    {u"Sunday", u"周日", u"星期日"},
}};

const Names &namesOf(Weekday day) {
    return names.at(std::size_t(day));
}

} // namespace

QString rawValue(Weekday day) {
    return QString::fromUtf16(namesOf(day).english);
}

std::optional<Weekday> weekdayFromRawValue(const QString &text) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (text == QStringView(names[i].english))
            return Weekday(i);
    }
    return std::nullopt;
}

QString chineseName(Weekday day, qint64 style) {
    return QString::fromUtf16(style == 0 ? namesOf(day).shortChinese : namesOf(day).longChinese);
}

std::optional<Weekday> weekdayFromCalendarNumber(int number) {
    if (number < 1 || number > 7)
        return std::nullopt;
    // The calendar counts from Sunday; this type counts from Monday.
    return Weekday((number + 5) % 7);
}

} // namespace velmora
