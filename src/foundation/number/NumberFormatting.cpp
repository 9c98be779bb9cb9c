#include "foundation/number/NumberFormatting.h"

#include "foundation/localization/Localization.h"
#include "foundation/number/DecimalFormat.h"

#include <cmath>
#include <span>

namespace velmora {

QString compactCount(double value, const std::optional<QLocale> &locale) {
    const QLocale chosen =
        locale ? *locale : QLocale(Localization::localizationFor(Localization::wantedLanguages()));
    const bool chinese = QLocale::languageToCode(chosen.language()).contains(QLatin1String("zh"));
    struct Row {
        double divisor;
        const char16_t *unit;
    };
    static constexpr Row chineseRows[] = {{1e8, u"亿"}, {1e4, u"万"}};
    static constexpr Row otherRows[] = {{1e9, u"B"}, {1e6, u"M"}, {1e3, u"K"}};
    const double magnitude = std::fabs(value);
    Row row{1, u""};
    const std::span<const Row> rows =
        chinese ? std::span<const Row>(chineseRows) : std::span<const Row>(otherRows);
    for (const Row &candidate : rows) {
        if (magnitude >= candidate.divisor) {
            row = candidate;
            break;
        }
    }
    // The unit follows the chosen language; the digits follow the locale named, else the user's own.
    const QString number =
        formatDecimal(value / row.divisor, row.divisor == 1 ? 0 : 1, locale.value_or(QLocale()));
    return number + QString::fromUtf16(row.unit);
}

} // namespace velmora
