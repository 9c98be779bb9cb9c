#include "platform/archive/AttributedText.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(AttributedText, AppendingBuildsRunsAndPictures) {
    AttributedText text;
    TextStyle bold;
    bold.bold = true;
    text.append(QStringLiteral("ab"));
    text.append(QStringLiteral("😀c"), bold);
    text.appendPicture(QByteArray("GIF89a"), QStringLiteral("p.gif"));
    text.append(QStringLiteral("d"), TextStyle{});

    EXPECT_EQ(text.plainText(), QStringLiteral("ab😀c") + QChar(0xFFFC) + QStringLiteral("d"));
    EXPECT_EQ(text.textWithoutPictures(), QStringLiteral("ab😀cd"));
    ASSERT_EQ(text.runs().size(), 1);
    EXPECT_EQ(text.runs().first().start, 2);
    EXPECT_EQ(text.runs().first().length, 3); // the emoji is two UTF-16 units
    EXPECT_TRUE(text.styleAt(4).bold);
    EXPECT_TRUE(text.styleAt(5).isPlain());
    ASSERT_TRUE(text.pictureAt(5).has_value());
    EXPECT_EQ(text.pictureAt(5)->fileName, QStringLiteral("p.gif"));
    EXPECT_FALSE(text.pictureAt(4).has_value());
    EXPECT_TRUE(text.isValid());
}

TEST(AttributedText, ValidityAndEquality) {
    const QString text = QStringLiteral("hello") + QChar(0xFFFC);
    const TextStyle italic{.italic = true};
    const TextPicture picture{5, QByteArray("x"), QStringLiteral("x.png")};
    struct Case {
        const char *name;
        QList<TextRun> runs;
        QList<TextPicture> pictures;
        bool valid;
    };
    const Case cases[] = {
        {"runs in order", {{0, 2, italic}, {2, 4, italic}}, {picture}, true},
        {"overlapping runs", {{0, 3, italic}, {2, 2, italic}}, {}, false},
        {"an empty run", {{1, 0, italic}}, {}, false},
        {"a run past the end", {{4, 3, italic}}, {}, false},
        {"a negative start", {{-1, 2, italic}}, {}, false},
        {"a picture on a letter", {}, {{2, QByteArray("x"), QString()}}, false},
        {"a picture past the end", {}, {{9, QByteArray("x"), QString()}}, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(AttributedText(text, c.runs, c.pictures).isValid(), c.valid) << c.name;
    }
    TextStyle red{.foreground = QColor(255, 0, 0)};
    TextStyle sameRed{.foreground = QColor::fromHsv(0, 255, 255)};
    EXPECT_TRUE(red == sameRed);
    EXPECT_FALSE(AttributedText(text) == AttributedText(text, {{0, 1, italic}}));
}

} // namespace
} // namespace velmora
