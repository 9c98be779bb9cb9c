#pragma once

#include <QString>

namespace velmora {

/// An interface language: 0 follows the system; 1 to 9 are "zh-Hans", "zh-Hant", "en", "ja", "ko", "fr",
/// "es", "pt-PT" and "de". Other values name no language.
using KXLanguageType = qint64;

/// One entry of the language list: its type, its code and the title the list shows.
class KXLanguageModel {
public:
    KXLanguageModel() = default;

    /// A model of the type with its code and title filled in.
    [[nodiscard]] static KXLanguageModel languageWithType(KXLanguageType type);

    /// The code for a type: empty for 0 and for types outside 1 to 9.
    [[nodiscard]] static QString codeForType(KXLanguageType type);
    /// The type whose code is exactly this one; 0 when none is (the empty code included).
    [[nodiscard]] static KXLanguageType typeForCode(const QString &code);

    [[nodiscard]] KXLanguageType type() const { return m_type; }
    /// Keeps the type as given, also outside 0 to 9, and sets code and title from it. Titles of languages are
    /// their own names; "Follow The System" and "Unknown" come from the table "KXLanguage".
    void setType(KXLanguageType type);

    [[nodiscard]] const QString &code() const { return m_code; }
    void setCode(const QString &code) { m_code = code; }
    [[nodiscard]] const QString &title() const { return m_title; }
    void setTitle(const QString &title) { m_title = title; }

    friend bool operator==(const KXLanguageModel &, const KXLanguageModel &) = default;

private:
    KXLanguageType m_type = 0;
    QString m_code;
    QString m_title;
};

} // namespace velmora
