#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

/// What decides the language of an application's texts when no locale is named.
struct LocalizationContext {
    /// The application's own language list, when one is stored (a list of texts).
    std::optional<QStringList> appleLanguages;
    /// The system's preferred languages, most preferred first.
    QStringList preferredLanguages;
    /// The languages the application is translated into.
    QStringList bundleLocalizations;
    /// The language the application is written in; may be empty.
    QString developmentLocalization;

    /// The system's languages and the languages of the application's translations.
    [[nodiscard]] static LocalizationContext current();
};

/// The first of the bundle's localizations that the language list (the application's own, else the system's)
/// asks for, matched by language, script and region; else the development localization; else "en".
[[nodiscard]] QString chooseLocalization(const LocalizationContext &context);

} // namespace velmora
