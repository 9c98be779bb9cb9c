// The review window and the rating prompt: the window as a rule over dates, the prompt counted in a real
// defaults file and opened through a recording xdg-open.
#include "foundation/timing/ManualClock.h"
#include "kit/rating/KXAppRating.h"
#include "kit/rating/KXAppleReview.h"
#include "platform/defaults/DefaultsStore.h"
#include "support/RecordingOpener.h"
#include "support/ServicesFile.h"
#include "support/TestHome.h"

#include <QFile>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace velmora {
namespace {

QDateTime utc(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    return {QDate(year, month, day), QTime(hour, minute, second), QTimeZone::utc()};
}

TEST(AppleReview, EndsAreReadInShanghaiTime) {
    KXAppleReview::setAppleReviewEndDate(QStringLiteral("2030-01-01 00:00:00"));
    EXPECT_FALSE(KXAppleReview::share().beginDate().has_value());
    ASSERT_TRUE(KXAppleReview::share().endDate().has_value());
    EXPECT_EQ(*KXAppleReview::share().endDate(), utc(2029, 12, 31, 16));

    KXAppleReview::setAppleReviewBeginDate(QStringLiteral("2020-02-30 10:00:00"),
                                           QStringLiteral("2030-01-01T00:00:00"));
    EXPECT_FALSE(KXAppleReview::share().beginDate().has_value());
    EXPECT_FALSE(KXAppleReview::share().endDate().has_value());
    EXPECT_FALSE(KXAppleReview::isAppleReview());

    KXAppleReview::setAppleReviewBeginDate(QStringLiteral("2001-01-01 00:00:00"), std::nullopt);
    EXPECT_TRUE(KXAppleReview::isAppleReview());
    KXAppleReview::setAppleReviewBeginDate(std::nullopt, std::nullopt);
}

TEST(AppleReview, TheWindowHoldsStrictlyBetweenItsEnds) {
    const QDateTime begin = utc(2029, 1, 1, 0);
    const QDateTime end = utc(2029, 12, 31, 16);
    struct Case {
        std::optional<QDateTime> begin;
        std::optional<QDateTime> end;
        QDateTime now;
        bool inside;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, utc(2029, 6, 1, 0), false},
        {std::nullopt, end, end.addSecs(-1), true},
        {std::nullopt, end, end, false},
        {begin, std::nullopt, begin.addSecs(1), true},
        {begin, std::nullopt, begin, false},
        {begin, end, utc(2029, 6, 1, 0), true},
        {begin, end, end.addSecs(1), false},
        {begin, end, begin.addSecs(-1), false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(KXAppleReview::isInsideWindow(c.begin, c.end, c.now), c.inside)
            << c.now.toString().toStdString();
    }
}

class Rating : public ::testing::Test {
protected:
    void SetUp() override {
        const QString folder = test::freshFolder(QStringLiteral("rating"));
        receipt = folder + QStringLiteral("/receipt");
        QFile file(receipt);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("receipt");
        defaults = std::make_shared<DefaultsStore>(folder + QStringLiteral("/defaults.plist"));
        rating = std::make_unique<KXAppRating>(
            defaults, [this] { return now; }, clock);
    }
    void TearDown() override { test::writeServices({}); }

    void call() { rating->show(QStringLiteral("123456"), 10, 3, 365, 10); }

    static constexpr double kDay = 86400;
    QString receipt;
    std::shared_ptr<DefaultsStore> defaults;
    double now = 1.7e9;
    ManualClock clock;
    std::unique_ptr<KXAppRating> rating;
    test::RecordingOpener opener;
};

TEST_F(Rating, WithoutAStoreReceiptOrAReviewSiteNothingIsCounted) {
    const QString site = QStringLiteral("https://store.example");
    const std::pair<QString, QString> settings[] = {
        {QString(), QString()},
        {receipt, QString()},
        {QString(), site},
        {receipt + QStringLiteral(".missing"), site},
        {receipt, QStringLiteral("http://store.example")},
    };
    for (const auto &[receiptPath, review] : settings) {
        test::writeServices(
            {{KXAppRating::kReceiptSetting, receiptPath}, {KXAppRating::kSiteSetting, review}});
        for (int i = 0; i < 12; ++i) {
            now += kDay;
            call();
        }
        clock.advance(60'000);
        EXPECT_TRUE(defaults->values().empty()) << receiptPath.toStdString() << " " << review.toStdString();
    }
    EXPECT_TRUE(opener.opened().isEmpty());
}

TEST_F(Rating, TheFirstPromptNeedsTenCallsAndThreeDaysThenTenMoreAndAYear) {
    test::writeServices({{KXAppRating::kReceiptSetting, receipt},
                         {KXAppRating::kSiteSetting, QStringLiteral("https://store.example/")}});
    const double first = now;
    // Ten calls within two days: enough calls, too soon.
    for (int i = 0; i < 10; ++i) {
        call();
        now += kDay / 5;
    }
    EXPECT_EQ(defaults->real(KXAppRating::kFirstLaunchTimeKey), first);
    EXPECT_EQ(defaults->integer(KXAppRating::kExecCountKey), 10);
    EXPECT_EQ(clock.pendingCount(), 0);

    now = first + 3 * kDay;
    call();
    const double decided = now;
    ASSERT_EQ(clock.pendingCount(), 1);
    // Until the prompt comes, the count stands.
    EXPECT_EQ(defaults->integer(KXAppRating::kExecCountKey), 11);
    clock.advance(9'999);
    EXPECT_TRUE(opener.opened().isEmpty());
    clock.advance(1);
    EXPECT_EQ(opener.waitForOpened(1),
              QStringList{QStringLiteral("https://store.example/app/id123456?action=write-review")});
    EXPECT_EQ(defaults->real(KXAppRating::kLastShowTimeKey), decided + 10);
    EXPECT_EQ(defaults->integer(KXAppRating::kExecCountKey), 0);
    // A new store reads what was written.
    EXPECT_EQ(DefaultsStore(defaults->path()).real(KXAppRating::kLastShowTimeKey), decided + 10);

    // Ten more calls are not enough within the year, and a year is not enough without ten calls.
    for (int i = 0; i < 10; ++i) {
        now += 30 * kDay;
        call();
    }
    EXPECT_EQ(clock.pendingCount(), 0);
    now = decided + 10 + 365 * kDay;
    call();
    EXPECT_EQ(clock.pendingCount(), 1);
    clock.advance(10'000);
    EXPECT_EQ(opener.waitForOpened(2).size(), 2);
}

TEST(RatingRules, TheReviewPageKeepsTheIdentifierInOneSegment) {
    const QUrl site(QStringLiteral("https://store.example/cn/"));
    EXPECT_EQ(KXAppRating::reviewUrl(site, QStringLiteral("42"))->toString(),
              QStringLiteral("https://store.example/cn/app/id42?action=write-review"));
    EXPECT_EQ(KXAppRating::reviewUrl(site, QStringLiteral("../x?y"))->toString(QUrl::FullyEncoded),
              QStringLiteral("https://store.example/cn/app/id..%2Fx%3Fy?action=write-review"));
    EXPECT_FALSE(KXAppRating::reviewUrl(site, QString()).has_value());
}

} // namespace
} // namespace velmora
