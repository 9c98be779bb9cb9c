#pragma once

#include "foundation/text/TextRange.h"

#include <QFlags>
#include <QList>
#include <QString>

#include <optional>

namespace velmora {

/// Options of a regular expression, with the values of the option word that callers store and pass around.
enum class RegexOption : quint32 {
    CaseInsensitive = 1 << 0,
    AllowCommentsAndWhitespace = 1 << 1,
    /// The pattern is literal text: every character matches itself.
    IgnoreMetacharacters = 1 << 2,
    DotMatchesLineSeparators = 1 << 3,
    AnchorsMatchLines = 1 << 4,
    UseUnixLineSeparators = 1 << 5,
    UseUnicodeWordBoundaries = 1 << 6,
};
Q_DECLARE_FLAGS(RegexOptions, RegexOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(RegexOptions)

/// One match: the range of every capture group, group 0 (the whole match) first. A group that took no part in
/// the match has a range that is not found.
using RegexMatch = QList<TextRange>;

/// Regular expressions in ICU syntax over UTF-16 text, so that patterns and positions mean what they mean to
/// ICU-based text tools. Safe to call from any thread.
namespace Regex {
/// Every match of the pattern over the whole text, in order; nothing when the pattern does not compile.
[[nodiscard]] std::optional<QList<RegexMatch>> matches(const QString &text, const QString &pattern,
                                                       RegexOptions options = {});
/// Whether the pattern matches the whole text, anchors or not; nothing when the pattern does not compile.
[[nodiscard]] std::optional<bool> matchesWhole(const QString &text, const QString &pattern);
} // namespace Regex

} // namespace velmora
