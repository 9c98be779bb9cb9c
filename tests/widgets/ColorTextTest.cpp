// Colour text both ways, with the stated difference between the two families: one cuts bytes toward zero,
// the other rounds them.
#include "widgets/appearance/Colors.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(ColorText, OneFamilyTruncatesTheOtherRounds) {
    struct Case {
        QColor colour;
        const char *kit;
        const char *account;
    };
    const Case cases[] = {
        {QColor::fromRgbF(1, 0, 0), "#FF0000", "#FF0000"},
        {QColor::fromRgbF(1, 0, 0, 0.5), "#FF00007F", "#FF000080"},
        {QColor::fromRgbF(0.999F, 0, 0), "#FE0000", "#FF0000"},
        {QColor::fromRgbF(0, 0.5, 1, 0.999F), "#007FFFFE", "#0080FF"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(hexString(c.colour), QLatin1String(c.kit));
        EXPECT_EQ(Color::hexString(c.colour), QLatin1String(c.account));
    }
    EXPECT_EQ(hexStringWithoutAlpha(QColor::fromRgbF(1, 0, 0, 0.5)), QStringLiteral("#FF0000"));
    EXPECT_EQ(hexStringWithAlpha(QColor(Qt::red)), QStringLiteral("#FF0000FF"));
    EXPECT_EQ(Color::hexStringRGBA(QColor(Qt::red)), QStringLiteral("#FF0000FF"));
    EXPECT_EQ(Color::hexStringRGB(QColor(1, 2, 3, 4)), QStringLiteral("#010203"));
}

TEST(ColorText, ParsingTakesThreeFourSixOrEightDigits) {
    struct Case {
        const char *text;
        std::optional<QColor> kit;
        std::optional<QColor> account;
    };
    const QColor white(255, 255, 255);
    const QColor orange(0xFF, 0x88, 0x00);
    const Case cases[] = {
        {"#FFF", white, white},
        {"FFF", white, white},
        {"#FFFA", QColor(255, 255, 255, 0xAA), QColor(255, 255, 255, 0xAA)},
        {"ff8800", orange, orange},
        {"#FF880080", QColor(0xFF, 0x88, 0, 0x80), QColor(0xFF, 0x88, 0, 0x80)},
        {"#F08", QColor(0xFF, 0, 0x88), QColor(0xFF, 0, 0x88)},
        {"  #0f8 ", std::nullopt, QColor(0, 0xFF, 0x88)},
        {"#0F8C", QColor(0, 0xFF, 0x88, 0xCC), QColor(0, 0xFF, 0x88, 0xCC)},
        {"#FF", std::nullopt, std::nullopt},
        {"#FFFFF", std::nullopt, std::nullopt},
        {"#FFFFFFF", std::nullopt, std::nullopt},
        {"GGG", std::nullopt, std::nullopt},
        {"#FFFFFFFFF", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        // Mended: text with other characters is no colour, not the colour of its hexadecimal beginning.
        {"12ZZ56", std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(colorWithHexString(QLatin1String(c.text)), c.kit) << c.text;
        EXPECT_EQ(Color::hex(QLatin1String(c.text)), c.account) << c.text;
    }
    EXPECT_EQ(Color::hexOrClear(QStringLiteral("#12345")).alpha(), 0);
}

TEST(ColorText, ConstructorsAndAlpha) {
    EXPECT_EQ(Color::rgb(255, 128, 0, 0.5), QColor::fromRgbF(1, 128 / 255.F, 0, 0.5));
    EXPECT_EQ(Color::gray(51), QColor(51, 51, 51));
    EXPECT_EQ(Color::rgbHex(0x336699), QColor(0x33, 0x66, 0x99));
    EXPECT_EQ(Color::whiteAlpha(0.25).alphaF(), QColor::fromRgbF(1, 1, 1, 0.25).alphaF());
    EXPECT_EQ(Color::scaledAlpha(QColor(0, 0, 0, 100), 2).alpha(), 200);
    EXPECT_EQ(Color::scaledAlpha(QColor(0, 0, 0, 200), 2).alpha(), 255);
    EXPECT_EQ(Color::scaledAlpha(QColor(0, 0, 0, 200), -1).alpha(), 0);
    EXPECT_EQ(alpha(QColor(Qt::red))(0.5).alphaF(), QColor::fromRgbF(1, 0, 0, 0.5).alphaF());
    for (int i = 0; i < 50; ++i) {
        const QColor r = Color::random();
        EXPECT_LT(r.red(), 255);
        EXPECT_EQ(r.alpha(), 255);
    }
    // A colour without a dark value is the same in both.
    const ThemeColor plain = Color::dynamic(QColor(Qt::red));
    EXPECT_EQ(plain.resolved(ColorScheme::Dark), QColor(Qt::red));
    EXPECT_EQ(ThemeColor::lightDark(Qt::white, QColor(Qt::black)).resolved(ColorScheme::Dark),
              QColor(Qt::black));
    EXPECT_NE(ColorPalette::controlAccent().resolved(ColorScheme::Light),
              ColorPalette::controlAccent().resolved(ColorScheme::Dark));
}
