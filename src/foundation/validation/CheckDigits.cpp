#include "foundation/validation/CheckDigits.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace velmora {

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

int digitValue(QChar c) {
    return isDigit(c) ? c.unicode() - u'0' : 0;
}

bool allDigits(QStringView text) {
    return std::all_of(text.begin(), text.end(), isDigit);
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool isRealDate(int year, int month, int day) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || day < 1)
        return false;
    const int last = month == 2 && isLeapYear(year) ? 29 : days.at(std::size_t(month - 1));
    return day <= last;
}

} // namespace

bool CheckDigits::isResidentIdentityNumber(const QString &text) {
    static const QStringList regions = {"11", "12", "13", "14", "15", "21", "22", "23", "31",
                                        "32", "33", "34", "35", "36", "37", "41", "42", "43",
                                        "44", "45", "46", "50", "51", "52", "53", "54", "61",
                                        "62", "63", "64", "65", "71", "81", "82", "91"};
    if (text.size() != 18 || !allDigits(QStringView(text).first(17)))
        return false;
    const QChar last = text.at(17).toUpper();
    if (!isDigit(last) && last != u'X')
        return false;
    if (!regions.contains(text.first(2)))
        return false;
    const int year = text.sliced(6, 4).toInt();
    if (year < 1800 || year > 2099 ||
        !isRealDate(year, text.sliced(10, 2).toInt(), text.sliced(12, 2).toInt()))
        return false;
    // Weight of position i (1 to 17 from the left) is 2^(18 - i) mod 11.
    static constexpr std::array<int, 17> weights{7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i)
        sum += digitValue(text.at(qsizetype(i))) * weights.at(i);
    return QLatin1String("10X98765432").at(sum % 11) == last;
}

bool CheckDigits::passesLuhn(const QString &text, NonDigits nonDigits) {
    if (!std::any_of(text.begin(), text.end(), isDigit))
        return false;
    int sum = digitValue(text.back());
    int position = 0;
    for (qsizetype i = text.size() - 2; i >= 0; --i) {
        const QChar c = text.at(i);
        if (!isDigit(c) && nonDigits == NonDigits::Skip)
            continue;
        int value = digitValue(c);
        if (position % 2 == 0) {
            value *= 2;
            if (value > 9)
                value -= 9;
        }
        sum += value;
        ++position;
    }
    return sum % 10 == 0;
}

} // namespace velmora
