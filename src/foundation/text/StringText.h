#pragma once

#include "foundation/text/CharacterSet.h"
#include "foundation/text/Regex.h"
#include "foundation/text/TextRange.h"

#include <QFont>
#include <QList>
#include <QSizeF>
#include <QString>

#include <limits>

namespace velmora::ext {

/// The text for the key in the default string table, in the language in force; the key itself when the
/// table has none. The comment is a note for translators only.
[[nodiscard]] QString local(const QString &key);
[[nodiscard]] QString local(const QString &key, const QString &comment);

/// The size of the text set in the font and wrapped at maxWidth: the width as measured, the height at most
/// maxHeight. The limits may be the largest finite double. Needs a QGuiApplication.
[[nodiscard]] QSizeF sizeWith(const QString &text, qreal maxWidth, qreal maxHeight, const QFont &font);
[[nodiscard]] QSizeF sizeWith(const QString &text, qreal maxWidth, const QFont &font);

/// The text without the members of the set at its start (or end); the empty text when nothing else is
/// left. Trimming the end keeps whole characters: a combining mark stays with its base.
[[nodiscard]] QString trimmingPrefixCharacters(const QString &text, const CharacterSet &set);
[[nodiscard]] QString trimmingSuffixCharacters(const QString &text, const CharacterSet &set);
/// Horizontal white space only: a line break at the end stays.
[[nodiscard]] QString trimmingPrefixWhitespace(const QString &text);
[[nodiscard]] QString trimmingSuffixWhitespace(const QString &text);
[[nodiscard]] QString trimmingSuffixWhitespaceAndNewline(const QString &text);

/// The ranges of every match of the pattern (ICU syntax), each match giving its group 0 and then every
/// capture group, in one flat list; a group that took no part is a range not found. Empty when the pattern
/// does not compile.
[[nodiscard]] QList<TextRange> match(const QString &text, const QString &pattern, RegexOptions options = {});
/// The ranges of every occurrence of the literal text, without overlaps.
[[nodiscard]] QList<TextRange> rangesOf(const QString &text, const QString &find);

/// Substrings by UTF-16 offsets; a range or offset beyond the text is cut to the text.
[[nodiscard]] QString substring(const QString &text, const TextRange &range);
[[nodiscard]] QString substringFrom(const QString &text, qint64 offset);
[[nodiscard]] QString substringTo(const QString &text, qint64 offset);

/// The text in Latin letters: Chinese as pinyin syllables with tone marks, one blank between syllables.
/// firstChar keeps the first letter of each syllable (removeSpaces is then moot); stripDiacritics drops the
/// tone marks; lowercased lower-cases the result.
[[nodiscard]] QString pinyin(const QString &text, bool firstChar = false, bool stripDiacritics = false,
                             bool removeSpaces = false, bool lowercased = false);

} // namespace velmora::ext
