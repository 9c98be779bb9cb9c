#pragma once

#include <QString>

#include <functional>

namespace velmora {

/// A set of Unicode code points, tested one at a time. A UTF-16 surrogate half on its own is never a member
/// of the predefined sets.
class CharacterSet {
public:
    /// The characters of the given text.
    explicit CharacterSet(const QString &characters);
    /// Members decided by a test; an empty test makes the empty set.
    explicit CharacterSet(std::function<bool(char32_t)> test);

    /// Horizontal white space: the tab and every space separator (general category Zs).
    [[nodiscard]] static CharacterSet whitespace();
    /// White space and line breaks: the above, every line and paragraph separator, U+000A to U+000D and
    /// U+0085.
    [[nodiscard]] static CharacterSet whitespaceAndNewlines();

    [[nodiscard]] bool contains(char32_t codePoint) const { return m_test && m_test(codePoint); }

private:
    std::function<bool(char32_t)> m_test;
};

} // namespace velmora
