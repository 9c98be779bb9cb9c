#include "foundation/number/ByteCountFormat.h"

#include "foundation/number/DecimalFormat.h"

#include <array>
#include <cmath>

namespace velmora {

namespace {

constexpr std::array<const char *, 9> labels{"bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};

bool allows(ByteCountUnits units, std::size_t unit) {
    if (units == ByteCountUnit::useDefault)
        return true;
    return unit < 8 ? (units & (1u << unit)) != 0 : (units & ByteCountUnit::useYBOrHigher) != 0;
}

int fractionDigitsFor(std::size_t unit) {
    if (unit <= 1)
        return 0;
    return unit == 2 ? 1 : 2;
}

} // namespace

QString formatByteCount(qint64 count, ByteCountUnits units, ByteCountStyle style, const QLocale &locale) {
    const double base = style == ByteCountStyle::Memory || style == ByteCountStyle::Binary ? 1024.0 : 1000.0;
    const double magnitude = std::fabs(double(count));
    std::optional<std::size_t> chosen;
    std::optional<std::size_t> smallest;
    for (std::size_t unit = 0; unit < labels.size(); ++unit) {
        if (!allows(units, unit))
            continue;
        if (!smallest)
            smallest = unit;
        if (magnitude >= std::pow(base, double(unit)))
            chosen = unit;
    }
    if (!smallest) // a mask with no unit this formatter knows
        smallest = 0;
    if (count == 0) {
        const std::size_t unit = allows(units, 1) ? 1 : *smallest;
        return QStringLiteral("Zero ") + QLatin1String(labels.at(unit));
    }
    std::size_t unit = chosen.value_or(*smallest);
    // 999,999 bytes round to 1,000 KB: show 1 MB where that unit may be used.
    while (unit + 1 < labels.size() && allows(units, unit + 1) &&
           roundedMagnitude(magnitude / std::pow(base, double(unit)), fractionDigitsFor(unit)) >= base)
        ++unit;
    const double scaled = double(count) / std::pow(base, double(unit));
    const int digits = fractionDigitsFor(unit);
    const QString number = formatDecimal(scaled, digits, locale);
    QString label = QLatin1String(labels.at(unit));
    if (unit == 0 && roundedMagnitude(scaled, digits) == 1.0)
        label = QStringLiteral("byte");
    return number + u' ' + label;
}

} // namespace velmora
