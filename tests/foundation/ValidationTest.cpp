// Whole-text checks of both families: the patterns, the identity number and the card number.
#include "foundation/text/StringExtensions.h"
#include "foundation/validation/StringValidation.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

struct Case {
    const char16_t *text;
    bool expected;
};

void expectAll(const char *name, bool (*check)(const QString &), std::initializer_list<Case> cases) {
    for (const Case &c : cases)
        EXPECT_EQ(check(QString::fromUtf16(c.text)), c.expected)
            << name << ": \"" << QString::fromUtf16(c.text).toStdString() << '"';
}

} // namespace

TEST(Validation, IdentityNumbersNeedARealDateRegionAndCheckCharacter) {
    const std::initializer_list<Case> cases = {
        {u"110105200002291235", true},  // 29 February 2000: divisible by 400
        {u"110105199602291233", true},  // 29 February 1996
        {u"110105190002291239", false}, // 1900 is no leap year, though divisible by 4
        {u"110105202304311237", false}, // 31 April
        {u"11010519491231002X", true},
        {u"11010519491231002x", true},   // a lower-case x stands for X
        {u"110105194912310021", false},  // wrong check character
        {u"100105194912310028", false},  // region 10 does not exist, whatever the check says
        {u"11010517991231002X", false},  // birth year before 1800
        {u"11010519491231002", false},   // 17 characters
        {u"1101051949123100２X", false}, // a full-width digit
        {u"", false},
    };
    expectAll("kit", kit::isIdentityCardNum, cases);
    expectAll("ext", ext::isIDCard, cases);
    // The form alone does not look at dates or check characters.
    EXPECT_TRUE(kit::isIdentityCardNumForHazy("110105190002291239"));
    EXPECT_FALSE(kit::isIdentityCardNumForHazy("11010519000229123Y"));
}

TEST(Validation, CardNumbersNeedADigitAndOnlyTheExtensionSkipsHyphens) {
    struct CardCase {
        const char *text;
        bool kit;
        bool ext;
    };
    const CardCase cases[] = {
        {"4111111111111111", true, true},
        {"4111111111111112", false, false},
        {"79927398713", true, true},
        {"79927398710", false, false},
        {"0", true, true},
        // Hyphens are skipped by one and count as zeros in their places for the other.
        {"4111-1111-1111-1111", false, true},
        // No digit at all is no card number.
        {"", false, false},
        {"a", false, false},
        {"----", false, false},
        {"card", false, false},
    };
    for (const CardCase &c : cases) {
        EXPECT_EQ(kit::bankCardluhmCheck(c.text), c.kit) << c.text;
        EXPECT_EQ(ext::isBankCardNumber(c.text), c.ext) << c.text;
    }
    // Any other last digit fails a number that passes.
    for (char last = '0'; last <= '9'; ++last) {
        const QString number = QStringLiteral("411111111111111") + QLatin1Char(last);
        EXPECT_EQ(ext::isBankCardNumber(number), last == '1') << number.toStdString();
    }
}

TEST(Validation, PhoneNumbers) {
    expectAll("mainland", ext::isChineseMobileNumber,
              {{u"13812345678", true},
               {u"19912345678", true},
               {u"11812345678", false},
               {u"12812345678", false},
               {u"1381234567", false},
               {u"138123456789", false},
               {u"١٣٨١٢٣٤٥٦٧٨", false}});
    expectAll("international", ext::isInternationalMobileNumber,
              {{u"+8613812345678", true},
               {u"+8612345678", false}, // every +86 number takes the mainland rule
               {u"8613812345678", true},
               {u"+4915112345678", true},
               {u"1234567", true},
               {u"123456", false},
               {u"1234567890123456", false},
               {u"0151 1234567", false}});
    expectAll("kit", kit::isMobileNumber,
              {{u"13812345678", true}, {u"12812345678", false}, {u"1381234567", false}});
}

TEST(Validation, PatternsMatchTheWholeText) {
    expectAll("email", ext::isEmailAddress,
              {{u"user.name+tag@example.co", true},
               {u"a@b.info", true},
               {u"a@b.museum", false}, // last label of five letters
               {u"a@localhost", false},
               {u"say a@b.com", false}});
    expectAll("kit email", kit::isEmailAddress, {{u"a@b.info", true}, {u"a@b.museum", false}});
    expectAll("ext plate", ext::isCarNumber,
              {{u"京A-12345", true},
               {u"京A-1234京", true},
               {u"京A-1_345", false},
               {u"AA-12345", false},
               {u"京A12345", false}});
    expectAll("kit plate", kit::isCarNumber,
              {{u"京A-12345", true}, {u"京A-1_34_", true}, {u"京A-123", false}});
    expectAll("ext digits", ext::isNumberText,
              {{u"", true}, {u"0123", true}, {u"12a", false}, {u"١٢", false}});
    expectAll("kit digits", kit::isNumberText, {{u"", true}, {u"0123", true}, {u"1 2", false}});
    expectAll("ext letters or digits", ext::isNumberOrChar,
              {{u"", false}, {u"abc123", true}, {u"abc-1", false}});
    expectAll("kit letters or digits", kit::isNumberOrChar, {{u"", false}, {u"A1", true}, {u"é1", false}});
    expectAll("price", kit::isPriceText,
              {{u"0", true},
               {u"0.5", true},
               {u"12.34", true},
               {u"12.", true},
               {u"012", false},
               {u"1.234", false},
               {u".5", false},
               {u"", false}});
    expectAll("password", kit::isPassword,
              {{u"abcdef", false},
               {u"123456", false},
               {u"abc12", false},
               {u"abc123", true},
               {u"abcdefghij1234567890", true},
               {u"abcdefghij12345678901", false},
               {u"abc 123", false}});
    EXPECT_TRUE(kit::isPasswordWithMinLength("a1", 2, 2));
    EXPECT_FALSE(kit::isPasswordWithMinLength("a1", 3, 2)); // a pattern that does not compile matches nothing

    EXPECT_FALSE(ext::isValid("abc", "b"));
    EXPECT_TRUE(ext::isValid("abc", "a.c"));
    EXPECT_FALSE(ext::isValid("abc", "[a-"));
    EXPECT_TRUE(kit::isValidateByRegex("abc", "^abc$"));
    EXPECT_FALSE(kit::isValidateByRegex("abcd", "abc"));
}
