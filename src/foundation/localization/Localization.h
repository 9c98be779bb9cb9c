#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace velmora {

/// The string tables. A table is a Qt Linguist context; every language's tables are compiled from
/// resources/translations/velmora_<language>.ts into the program. Keys are the English texts.
///
/// A lookup asks the tables of the language in force and then the English ones, so a language that lacks
/// an entry shows the English text rather than a bare key. Every function here may be called from any thread.
namespace Localization {

/// The table of the texts that have no table of their own.
inline constexpr const char *kDefaultTable = "Localizable";

/// The languages that have tables, as codes ("zh-Hans", "zh-Hant", "en", "ja", "ko", "fr", "es", "pt-PT",
/// "de"), in the order of the language list.
[[nodiscard]] QStringList availableLocalizations();

/// Which of our languages serves a list of wanted languages (language tags, most wanted first, as in
/// "AppleLanguages" or the system's list): the first wanted one that we have, matched by language and
/// script ("zh-TW" is "zh-Hant", "pt-BR" is "pt-PT"); "en" when none is ours.
[[nodiscard]] QString localizationFor(const QStringList &wantedLanguages);

/// Where the wanted languages come from when nothing has been loaded yet: by default the "AppleLanguages"
/// list of the defaults store, else the system's languages. Handing in another source is for tests and
/// for a start-up that has already read the defaults; it does not reload the tables.
void setWantedLanguagesSource(std::function<QStringList()> source);

/// The wanted languages, read from the source above now.
[[nodiscard]] QStringList wantedLanguages();

/// Loads the tables of one of our languages (English beneath it) and makes them the ones in force; also
/// installs Qt's own texts for that language, for the standard dialogs. Any other code loads English.
/// Returns the code now in force. Called on the main thread; no call is needed before the first lookup.
QString load(const QString &localization);

/// The language in force: the one loaded last, or on first use the one that serves the wanted languages.
[[nodiscard]] QString current();

/// The entry for the key in the table: the language in force, else English. Absent when neither has one,
/// which tells a missing text from one that equals its key.
[[nodiscard]] std::optional<QString> find(const char *table, const QString &key);

/// The entry, or the given text when the table has none.
[[nodiscard]] QString text(const char *table, const QString &key, const QString &missing);

} // namespace Localization

/// The text for the key from the default table; the key itself when there is no entry.
[[nodiscard]] QString KXLocalizedString(const QString &key);

/// The text for the key from the table of one of the kit's classes (the table is named after the class);
/// the key itself when there is no entry.
[[nodiscard]] QString KXTableLocalizedString(const char *table, const QString &key);

} // namespace velmora
