#include "foundation/text/Regex.h"

#include <unicode/regex.h>

#include <memory>
#include <utility>

namespace velmora {

namespace {

icu::UnicodeString aliasOf(const QString &text) {
    // A read-only alias: no copy, and QString's UTF-16 is ICU's.
    return icu::UnicodeString(false, reinterpret_cast<const char16_t *>(text.utf16()), int32_t(text.size()));
}

uint32_t icuFlags(RegexOptions options) {
    static constexpr std::pair<RegexOption, uint32_t> table[] = {
        {RegexOption::CaseInsensitive, UREGEX_CASE_INSENSITIVE},
        {RegexOption::AllowCommentsAndWhitespace, UREGEX_COMMENTS},
        {RegexOption::IgnoreMetacharacters, UREGEX_LITERAL},
        {RegexOption::DotMatchesLineSeparators, UREGEX_DOTALL},
        {RegexOption::AnchorsMatchLines, UREGEX_MULTILINE},
        {RegexOption::UseUnixLineSeparators, UREGEX_UNIX_LINES},
        {RegexOption::UseUnicodeWordBoundaries, UREGEX_UWORD},
    };
    uint32_t flags = 0;
    for (const auto &[option, flag] : table) {
        if (options & option)
            flags |= flag;
    }
    return flags;
}

std::unique_ptr<icu::RegexPattern> compile(const QString &pattern, RegexOptions options) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError{};
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(aliasOf(pattern), icuFlags(options), parseError, status));
    if (U_FAILURE(status))
        return nullptr;
    return compiled;
}

} // namespace

std::optional<QList<RegexMatch>> Regex::matches(const QString &text, const QString &pattern,
                                                RegexOptions options) {
    const auto compiled = compile(pattern, options);
    if (!compiled)
        return std::nullopt;
    const icu::UnicodeString subject = aliasOf(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(subject, status));
    if (U_FAILURE(status))
        return std::nullopt;
    QList<RegexMatch> result;
    while (matcher->find(status) && U_SUCCESS(status)) {
        RegexMatch match;
        for (int32_t group = 0; group <= matcher->groupCount(); ++group) {
            const int32_t start = matcher->start(group, status);
            const int32_t end = matcher->end(group, status);
            if (U_FAILURE(status) || start < 0)
                match.append(TextRange{});
            else
                match.append(TextRange{start, end - start});
        }
        result.append(match);
    }
    return result;
}

std::optional<bool> Regex::matchesWhole(const QString &text, const QString &pattern) {
    const auto compiled = compile(pattern, {});
    if (!compiled)
        return std::nullopt;
    const icu::UnicodeString subject = aliasOf(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(subject, status));
    if (U_FAILURE(status))
        return std::nullopt;
    const bool whole = matcher->matches(status);
    return U_SUCCESS(status) && whole;
}

} // namespace velmora
