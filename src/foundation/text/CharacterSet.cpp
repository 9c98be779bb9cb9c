#include "foundation/text/CharacterSet.h"

#include <QList>

#include <unicode/uchar.h>

#include <algorithm>
#include <vector>

namespace velmora {

CharacterSet::CharacterSet(const QString &characters) {
    std::vector<char32_t> members;
    for (const char32_t c : characters.toUcs4())
        members.push_back(c);
    std::sort(members.begin(), members.end());
    m_test = [members = std::move(members)](char32_t c) {
        return std::binary_search(members.begin(), members.end(), c);
    };
}

CharacterSet::CharacterSet(std::function<bool(char32_t)> test) : m_test(std::move(test)) {}

CharacterSet CharacterSet::whitespace() {
    return CharacterSet([](char32_t c) { return c == U'\t' || u_charType(UChar32(c)) == U_SPACE_SEPARATOR; });
}

CharacterSet CharacterSet::whitespaceAndNewlines() {
    return CharacterSet([](char32_t c) {
        if ((c >= 0x0A && c <= 0x0D) || c == 0x85 || c == U'\t')
            return true;
        const auto type = u_charType(UChar32(c));
        return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
    });
}

} // namespace velmora
