#include "foundation/text/StringText.h"

#include "foundation/localization/Localization.h"
#include "support/FixedLanguage.h"

#include <QFont>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <limits>

namespace velmora::ext {
namespace {

TEST(StringLocal, LooksTheKeyUpInTheDefaultTable) {
    const test::FixedLanguage language(QStringLiteral("de"));
    EXPECT_EQ(local(QStringLiteral("Nothing")), QStringLiteral("Keine"));
    EXPECT_EQ(local(QStringLiteral("Nothing"), QStringLiteral("a note for translators")),
              QStringLiteral("Keine"));
    EXPECT_EQ(local(QStringLiteral("Not a key of ours")), QStringLiteral("Not a key of ours"));
    EXPECT_EQ(local(QString()), QString());
    Localization::load(QStringLiteral("en"));
    EXPECT_EQ(local(QStringLiteral("Nothing")), QStringLiteral("Nothing"));
}

TEST(StringSize, WrapsAtTheWidthAndCapsTheHeight) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    const QString text = QStringLiteral("many words that wrap onto several lines when the box is narrow");
    const double huge = std::numeric_limits<double>::max();

    const QSizeF free = sizeWith(text, huge, font);
    EXPECT_NEAR(free.height(), QFontMetricsF(font).height(), 1.0); // one line
    EXPECT_GT(free.width(), 100.0);

    const QSizeF narrow = sizeWith(text, 120, huge, font);
    EXPECT_LE(narrow.width(), 120.0);
    EXPECT_GT(narrow.height(), 2 * free.height());

    const QSizeF capped = sizeWith(text, 120, 20, font);
    EXPECT_EQ(capped.height(), 20.0);
    EXPECT_EQ(capped.width(), narrow.width());
    EXPECT_EQ(sizeWith(QString(), 120, font).width(), 0.0);
}

TEST(StringTrim, TrimsOneEndByTheSet) {
    const CharacterSet dashes(QStringLiteral("-"));
    const struct {
        const char *name;
        QString result;
        QString expected;
    } cases[] = {
        {"empty", trimmingPrefixWhitespace(QString()), QString()},
        {"only members", trimmingSuffixWhitespace(QStringLiteral(" \t\u3000 ")), QString()},
        {"prefix", trimmingPrefixWhitespace(QStringLiteral(" \t a b ")), QStringLiteral("a b ")},
        {"suffix", trimmingSuffixWhitespace(QStringLiteral(" a b \t")), QStringLiteral(" a b")},
        {"nothing to trim", trimmingSuffixWhitespace(QStringLiteral("ab")), QStringLiteral("ab")},
        {"suffix keeps a line feed", trimmingSuffixWhitespace(QStringLiteral("ab\n ")),
         QStringLiteral("ab\n")},
        {"with line breaks", trimmingSuffixWhitespaceAndNewline(QStringLiteral("ab \n\r\u2028")),
         QStringLiteral("ab")},
        {"own set, prefix", trimmingPrefixCharacters(QStringLiteral("--a-"), dashes), QStringLiteral("a-")},
        {"own set, suffix", trimmingSuffixCharacters(QStringLiteral("-a--"), dashes), QStringLiteral("-a")},
        {"astral characters", trimmingSuffixCharacters(QStringLiteral("😀--"), dashes), QStringLiteral("😀")},
        // The mark is not in the set; the whole character it belongs to stays.
        {"combining mark", trimmingSuffixCharacters(QStringLiteral("a-\u0301-"), dashes),
         QStringLiteral("a-\u0301")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.result, c.expected) << c.name;
    }
}

TEST(StringMatch, GivesTheRangesOfEveryGroup) {
    const QList<TextRange> nine = match(QStringLiteral("a1 b2 c3"), QStringLiteral("([a-z])(\\d)"));
    ASSERT_EQ(nine.size(), 9);
    EXPECT_EQ(nine.at(0), (TextRange{0, 2}));
    EXPECT_EQ(nine.at(4), (TextRange{3, 1}));
    EXPECT_EQ(nine.at(8), (TextRange{7, 1}));

    const QList<TextRange> optional = match(QStringLiteral("ab"), QStringLiteral("a(x)?b"));
    ASSERT_EQ(optional.size(), 2);
    EXPECT_FALSE(optional.at(1).found());
    EXPECT_EQ(optional.at(1).location, std::numeric_limits<qint64>::max());

    EXPECT_TRUE(match(QStringLiteral("abc"), QStringLiteral("[a-")).isEmpty());
    EXPECT_EQ(match(QStringLiteral("ABC abc"), QStringLiteral("abc"), RegexOption::CaseInsensitive).size(),
              2);
    // Offsets count UTF-16 units: the emoji is two.
    EXPECT_EQ(match(QStringLiteral("😀x"), QStringLiteral("x")), (QList<TextRange>{{2, 1}}));
}

TEST(StringMatch, FindsLiteralTextWithoutOverlaps) {
    const struct {
        QString text;
        QString find;
        QList<TextRange> expected;
    } cases[] = {
        {QStringLiteral("a.b.c"), QStringLiteral("."), {{1, 1}, {3, 1}}},
        {QStringLiteral("$5 and $5"), QStringLiteral("$5"), {{0, 2}, {7, 2}}},
        {QStringLiteral("[x] x"), QStringLiteral("[x]"), {{0, 3}}},
        {QStringLiteral("aaaa"), QStringLiteral("aa"), {{0, 2}, {2, 2}}},
        {QStringLiteral("abc"), QStringLiteral("z"), {}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(rangesOf(c.text, c.find), c.expected) << c.find.toStdString();
    }
}

TEST(StringSubstring, CountsUtf16UnitsAndStaysInside) {
    const QString text = QStringLiteral("a😀bc");
    EXPECT_EQ(substring(text, {1, 2}), QStringLiteral("😀"));
    EXPECT_EQ(substringFrom(text, 3), QStringLiteral("bc"));
    EXPECT_EQ(substringTo(text, 3), QStringLiteral("a😀"));
    EXPECT_EQ(substring(text, {3, 100}), QStringLiteral("bc"));
    EXPECT_EQ(substring(text, {10, 2}), QString());
    EXPECT_EQ(substring(text, TextRange{}), QString());
    EXPECT_EQ(substringFrom(text, 99), QString());
    EXPECT_EQ(substringTo(text, -4), QString());
}

TEST(StringPinyin, TransliteratesChinese) {
    const QString hello = QStringLiteral("你好");
    const struct {
        bool firstChar, stripDiacritics, removeSpaces, lowercased;
        QString expected;
    } cases[] = {
        {false, false, false, false, QStringLiteral("nǐ hǎo")},
        {false, true, false, false, QStringLiteral("ni hao")},
        {false, true, true, false, QStringLiteral("nihao")},
        {true, true, false, false, QStringLiteral("nh")},
        {true, true, true, false, QStringLiteral("nh")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(pinyin(hello, c.firstChar, c.stripDiacritics, c.removeSpaces, c.lowercased), c.expected)
            << c.expected.toStdString();
    }
    // A syllable that starts with a marked vowel keeps the mark in its initial.
    EXPECT_EQ(pinyin(QStringLiteral("爱你"), true), QStringLiteral("àn"));
    EXPECT_EQ(pinyin(QStringLiteral("Hello 世界"), false, true, true, true), QStringLiteral("helloshijie"));
}

} // namespace
} // namespace velmora::ext
