// The kit's trimming, searching and measuring of texts.
#include "foundation/text/StringExtensions.h"

#include <QFont>
#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace velmora;

TEST(Trimming, StopsAtTheFirstCodeUnitOutsideTheSet) {
    const CharacterSet xy(QStringLiteral("xy"));
    struct Case {
        QString text;
        QString prefix;
        QString suffix;
    };
    const Case cases[] = {
        {"xyaxyb yx", "axyb yx", "xyaxyb "},
        {"xyyx", "", ""},
        {"", "", ""},
        {"abc", "abc", "abc"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(kit::stringByTrimmingPrefixCharactersInSet(c.text, xy), c.prefix);
        EXPECT_EQ(kit::stringByTrimmingSuffixCharactersInSet(c.text, xy), c.suffix);
    }
    EXPECT_EQ(kit::stringByTrimmingPrefixWhitespace(u" \t\u3000 a b \n"_qs), u"a b \n"_qs);
    EXPECT_EQ(kit::stringByTrimmingSuffixWhitespace(u"a b \t\n"_qs),
              u"a b \t\n"_qs); // a line feed is no blank
    EXPECT_EQ(kit::stringByTrimmingSuffixWhitespace(u"a b \t\u00a0"_qs), u"a b"_qs);
    EXPECT_EQ(kit::stringByTrimmingSuffixWhitespaceAndNewline(u"/tmp/a b.png \r\n\u2028\t"_qs),
              u"/tmp/a b.png"_qs);
    EXPECT_EQ(
        kit::stringByTrimmingPrefixCharactersInSet(u"\n\t file"_qs, CharacterSet::whitespaceAndNewlines()),
        u"file"_qs);
}

TEST(Searching, MatchesListPresentNonEmptyRangesInOrder) {
    // Two matches; in the second the optional group took no part and the empty group is left out too.
    const QList<TextRange> ranges = kit::matchWithRegular("a1-b2 c-d", R"(([a-z])(\d)?-()([a-z]))");
    const QList<TextRange> expected = {{0, 4}, {0, 1}, {1, 1}, {3, 1}, {6, 3}, {6, 1}, {8, 1}};
    EXPECT_EQ(ranges, expected);

    EXPECT_TRUE(kit::matchWithRegular("abc", "(unclosed").isEmpty());
    EXPECT_TRUE(kit::matchWithRegular("abc", "x*").isEmpty()); // only empty matches
    EXPECT_EQ(kit::matchWithRegular("ABC abc", "abc", RegexOption::CaseInsensitive),
              (QList<TextRange>{{0, 3}, {4, 3}}));
    // Positions count UTF-16 code units: the emoji takes two.
    EXPECT_EQ(kit::matchWithRegular(u"🙂x"_qs, "x"), (QList<TextRange>{{2, 1}}));
}

TEST(Searching, RangesOfStringTakeTheTextLiterally) {
    EXPECT_EQ(kit::rangesOfString("a.b axb a.b", "a.b"), (QList<TextRange>{{0, 3}, {8, 3}}));
    EXPECT_EQ(kit::rangesOfString("cost $5 [x] $5", "$5"), (QList<TextRange>{{5, 2}, {12, 2}}));
    EXPECT_EQ(kit::rangesOfString("aaaa", "aa"), (QList<TextRange>{{0, 2}, {2, 2}}));
    EXPECT_TRUE(kit::rangesOfString("abc", "").isEmpty());
}

TEST(Measuring, WrapsAtTheWidthAndGrowsInHeight) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    const QString text = QStringLiteral("one two three four five six seven eight nine ten");
    const QSizeF wide = kit::sizeWithMaxWidth(text, 10000, font);
    const QSizeF narrow = kit::sizeWithMaxWidth(text, 80, font);
    EXPECT_NEAR(wide.width(), QFontMetricsF(font).horizontalAdvance(text), 1.0);
    EXPECT_LE(narrow.width(), 80);
    EXPECT_GT(narrow.height(), 3 * wide.height());
    EXPECT_GT(kit::sizeWithMaxWidth("a\nb", 10000, font).height(), 1.5 * wide.height());
    EXPECT_EQ(kit::sizeWithMaxWidth("", 100, font).width(), 0);
    EXPECT_EQ(kit::sizeWithMaxWidth(text, std::numeric_limits<qreal>::max(), font), wide);
}
