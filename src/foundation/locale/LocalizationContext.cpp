#include "foundation/locale/LocalizationContext.h"

#include <QLocale>

namespace velmora {

namespace {

// How well a localization serves a preferred language: 0 not at all, higher is better.
int closeness(const QString &localization, const QString &preferred) {
    const auto normal = [](QString tag) { return tag.replace(u'_', u'-').toLower(); };
    if (normal(localization) == normal(preferred))
        return 4;
    // QLocale fills in the likely script and region: "zh-CN" and "zh-Hans" are both Simplified Chinese.
    const QLocale offered(localization);
    const QLocale asked(preferred);
    if (offered.language() == QLocale::C || offered.language() != asked.language())
        return 0;
    if (offered.script() != asked.script())
        return 1;
    return offered.territory() == asked.territory() ? 3 : 2;
}

} // namespace

LocalizationContext LocalizationContext::current() {
    LocalizationContext context;
    context.preferredLanguages = QLocale::system().uiLanguages();
    context.developmentLocalization = QStringLiteral("en");
    return context;
}

QString chooseLocalization(const LocalizationContext &context) {
    const QStringList &languages =
        context.appleLanguages ? *context.appleLanguages : context.preferredLanguages;
    for (const QString &preferred : languages) {
        QString best;
        int bestCloseness = 0;
        for (const QString &localization : context.bundleLocalizations) {
            const int c = closeness(localization, preferred);
            if (c > bestCloseness) {
                best = localization;
                bestCloseness = c;
            }
        }
        // A localization in another script (Traditional for Simplified) is no answer to this preference.
        if (bestCloseness >= 2)
            return best;
    }
    if (!context.developmentLocalization.isEmpty())
        return context.developmentLocalization;
    return QStringLiteral("en");
}

} // namespace velmora
