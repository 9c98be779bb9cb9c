// Byte counts, rates and compact counts.
#include "foundation/number/NumberFormatting.h"

#include "foundation/localization/Localization.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace velmora;

namespace {

/// Makes the user's locale the given one for the test's span.
class UserLocale {
public:
    explicit UserLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~UserLocale() { QLocale::setDefault(m_before); }

private:
    QLocale m_before;
};

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale chinese(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China);

} // namespace

TEST(ByteCounts, PickTheLargestUnitReachedAndRoundByMagnitude) {
    const UserLocale locale(english);
    struct Case {
        qint64 count;
        ByteCountStyle style;
        ByteCountUnits units;
        const char *expected;
    };
    const Case cases[] = {
        {0, ByteCountStyle::File, ByteCountUnit::useDefault, "Zero KB"},
        {1, ByteCountStyle::File, ByteCountUnit::useDefault, "1 byte"},
        {999, ByteCountStyle::File, ByteCountUnit::useDefault, "999 bytes"},
        {1000, ByteCountStyle::File, ByteCountUnit::useDefault, "1 KB"},
        {1500, ByteCountStyle::File, ByteCountUnit::useDefault, "2 KB"},
        {999'999, ByteCountStyle::File, ByteCountUnit::useDefault, "1 MB"}, // rounding reached the next unit
        {1'250'000, ByteCountStyle::File, ByteCountUnit::useDefault, "1.2 MB"}, // half to even
        {1'234'567'890, ByteCountStyle::Decimal, ByteCountUnit::useDefault, "1.23 GB"},
        {1024, ByteCountStyle::Memory, ByteCountUnit::useDefault, "1 KB"},
        {1536 * 1024, ByteCountStyle::Memory, ByteCountUnit::useDefault, "1.5 MB"},
        {-2000, ByteCountStyle::File, ByteCountUnit::useDefault, "-2 KB"},
        {5'000'000, ByteCountStyle::File, ByteCountUnit::useKB, "5,000 KB"},
        {500, ByteCountStyle::File, ByteCountUnit::useMB, "0 MB"},
        {5'000'000, ByteCountStyle::File, ByteCountUnit::useBytes | ByteCountUnit::useKB, "5,000 KB"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ext::byteCountString(c.count, c.units, c.style), c.expected) << c.count;
}

TEST(ByteCounts, AnyIntegerIsClampedIntoTheSigned64BitRange) {
    const UserLocale locale(english);
    const QString largest = ext::byteCountString(std::numeric_limits<qint64>::max(), 0, ByteCountStyle::File);
    EXPECT_EQ(largest, "9.22 EB");
    EXPECT_EQ(ext::byteCountString(std::numeric_limits<quint64>::max(), 0, ByteCountStyle::File), largest);
    EXPECT_EQ(ext::fileSizeString(std::uint8_t(200)), "200 bytes");
    EXPECT_EQ(ext::memorySizeString(std::int16_t(-2048)), "-2 KB");
    EXPECT_EQ(clampToInt64(std::numeric_limits<quint64>::max()), std::numeric_limits<qint64>::max());
    EXPECT_EQ(clampToInt64(-5), -5);
}

TEST(ByteRates, DropSpacesAndAppendTheSuffix) {
    const UserLocale locale(english);
    EXPECT_EQ(ext::byteRateString(1'200'000, 0, true, QString("/s"), ByteCountStyle::File), "1.2MB/s");
    EXPECT_EQ(ext::byteRateString(1'200'000, 0, false, std::nullopt, ByteCountStyle::File), "1.2 MB");
    EXPECT_EQ(ext::diskSizeString(2'500'000'000LL), "2.5 GB/s");
    EXPECT_EQ(ext::diskSizeString(2'500'000'000LL, 0, true), "2.5GB/s");
    EXPECT_EQ(ext::networkSpeedString(3000), "3 KB");
    EXPECT_EQ(ext::networkSpeedString(3000, 0, true, QString("ps")), "3KBps");
}

TEST(CompactCounts, UseTheUnitTableOfTheLanguage) {
    const UserLocale locale(english);
    struct Case {
        qint64 value;
        const QLocale *locale;
        const char16_t *expected;
    };
    const Case cases[] = {
        {999, &english, u"999"},
        {1000, &english, u"1K"},
        {1500, &english, u"1.5K"},
        {-1500, &english, u"-1.5K"},
        {999'999, &english, u"1,000K"}, // the unit comes from the unrounded value
        {1'250, &english, u"1.2K"},     // half to even
        {2'500'000'000, &english, u"2.5B"},
        {3'400'000, &english, u"3.4M"},
        {9'999, &chinese, u"9,999"},
        {12'000, &chinese, u"1.2万"},
        {150'000'000, &chinese, u"1.5亿"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ext::countString(c.value, *c.locale), QString::fromUtf16(c.expected)) << c.value;
    EXPECT_EQ(ext::countString(std::numeric_limits<quint64>::max(), english), "18,446,744,073.7B");
}

TEST(CompactCounts, WithoutALocaleTheWantedLanguagesChooseTheUnits) {
    QStringList wanted;
    Localization::setWantedLanguagesSource([&wanted] { return wanted; });
    const UserLocale locale(QLocale(QLocale::German, QLocale::Germany)); // the user writes decimal commas

    wanted = {"zh-Hans-CN", "en"};
    EXPECT_EQ(ext::countString(12'000), u"1,2万"_qs);
    EXPECT_EQ(ext::countString(150'000'000), u"1,5亿"_qs);
    wanted = {"zh-TW"};
    EXPECT_EQ(ext::countString(12'000), u"1,2万"_qs);
    wanted = {"de-AT", "zh-Hans"};
    EXPECT_EQ(ext::countString(1500), "1,5K");
    wanted = {"tlh", "sw"}; // nothing we are translated into: English units
    EXPECT_EQ(ext::countString(2'000'000), "2M");
    wanted = {};
    EXPECT_EQ(ext::countString(2'000'000'000), "2B");

    Localization::setWantedLanguagesSource({});
}
