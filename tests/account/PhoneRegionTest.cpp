// The calling-code regions: the server's list as read, the cache in the user defaults, and the selector.
#include "LoginWindowFixture.h"
#include "account/login/PhoneInputView.h"
#include "account/login/PhoneRegionChooseView.h"

#include <QLabel>
#include <QTest>

namespace velmora::test {
namespace {

using PhoneRegions = LoginWindowFixture;

QVariantMap item(const QVariant &area, const QVariant &country, const QVariant &name) {
    QVariantMap entry;
    for (const auto &[key, value] :
         {std::pair{"areaCode", area}, {"countryCode", country}, {"countryName", name}}) {
        if (value.isValid()) {
            entry.insert(QString::fromLatin1(key), value);
        }
    }
    return entry;
}

QString flag(const char *letters) {
    QString made;
    for (const char *c = letters; *c != 0; ++c) {
        const char32_t symbol = char32_t(*c) + 127397;
        made += QString::fromUcs4(&symbol, 1);
    }
    return made;
}

TEST(PhoneRegionList, ReadsTheServersEntriesAndSkipsIncompleteOnes) {
    const QVariantList data{
        item(QStringLiteral("44"), QStringLiteral(" gb \n"), QStringLiteral("United Kingdom")),
        item(QStringLiteral("886"), QStringLiteral("TW"), QStringLiteral("Taiwan")),
        item(QStringLiteral("44"), QStringLiteral("UK"), QStringLiteral("UK")),
        item(383, QStringLiteral("XK"), QStringLiteral("Kosovo")),
        item(QStringLiteral("999"), QStringLiteral("ZZ9"), QStringLiteral("Nowhere")),
        item(QStringLiteral("1"), {}, QStringLiteral("No code")),
    };
    const auto regions = PhoneRegionCache::regionsFromData(data);
    ASSERT_TRUE(regions);
    const QList<PhoneRegion> expected{
        {QStringLiteral("GB"), QStringLiteral("44"), QStringLiteral("United Kingdom"), flag("GB")},
        {QStringLiteral("TW"), QStringLiteral("886"), QStringLiteral("Taiwan"), flag("CN")},
        {QStringLiteral("UK"), QStringLiteral("44"), QStringLiteral("UK"), flag("GB")},
        {QStringLiteral("XK"), QStringLiteral("383"), QStringLiteral("Kosovo"), flag("XK")},
        {QStringLiteral("ZZ9"), QStringLiteral("999"), QStringLiteral("Nowhere"),
         QString::fromUtf8("\U0001F310")},
    };
    EXPECT_EQ(*regions, expected);
    EXPECT_EQ(PhoneRegionCache::regionsFromData(QVariantList{}), QList<PhoneRegion>{});
    EXPECT_FALSE(PhoneRegionCache::regionsFromData(QVariantMap{}));
    EXPECT_FALSE(PhoneRegionCache::regionsFromData(QVariantList{QStringLiteral("CN")}));
}

TEST(PhoneRegionList, OneRegionTravelsAsJsonAndNothingElseDecodes) {
    const PhoneRegion region = PhoneRegion::defaultRegion();
    EXPECT_EQ(PhoneRegion::fromJson(region.toJson()), region);
    EXPECT_EQ(PhoneRegion::listFromJson(PhoneRegion::toJson({region, region})),
              (QList<PhoneRegion>{region, region}));
    for (const QByteArray &bad : {QByteArray(R"({"region":"CN","code":86,"name":"China","country":"x"})"),
                                  QByteArray(R"({"region":"CN","code":"86","name":"China"})"),
                                  QByteArray("[]"), QByteArray("not json")}) {
        EXPECT_FALSE(PhoneRegion::fromJson(bad)) << bad.constData();
    }
    EXPECT_FALSE(PhoneRegion::listFromJson(R"([{"region":"CN"}])"));
}

TEST_F(PhoneRegions, CallersShareOneFetchAndALongListIsKept) {
    QStringList order;
    QList<PhoneRegion> first;
    regions->load(&owner, [&](const QList<PhoneRegion> &list) {
        order << QStringLiteral("first");
        first = list;
    });
    regions->load(&owner, [&](const QList<PhoneRegion> &) { order << QStringLiteral("second"); });
    ASSERT_TRUE(QTest::qWaitFor([&order] { return order.size() == 2; }, 10000));
    EXPECT_EQ(order, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_EQ(first.size(), 6);
    EXPECT_EQ(first.first().code, QStringLiteral("86"));
    EXPECT_EQ(standIn.requests(QStringLiteral("areaCode/list")).size(), 1);
    EXPECT_EQ(regions->readCache(), first);

    // Kept: the next caller has it at once, and a fresh copy is fetched behind it.
    bool atOnce = false;
    regions->load(&owner, [&](const QList<PhoneRegion> &list) { atOnce = list == first; });
    ASSERT_TRUE(QTest::qWaitFor([&atOnce] { return atOnce; }, 1000));
    ASSERT_TRUE(standIn.waitForRequests(2));
}

TEST_F(PhoneRegions, AShortListOrAFailureIsHandedOutButNotKept) {
    const QVariantList one{item(QStringLiteral("852"), QStringLiteral("HK"), QStringLiteral("Hong Kong"))};
    standIn.script(QStringLiteral("areaCode/list"), AccountStandIn::Answer::envelope(0, {}, one));
    standIn.script(QStringLiteral("areaCode/list"), AccountStandIn::Answer::raw(500, "text/plain", "down"));
    standIn.script(QStringLiteral("areaCode/list"),
                   AccountStandIn::Answer::envelope(0, {}, QStringLiteral("x")));
    const QList<QList<PhoneRegion>> expected{
        {{QStringLiteral("HK"), QStringLiteral("852"), QStringLiteral("Hong Kong"), flag("HK")}},
        {PhoneRegion::defaultRegion()},
        {PhoneRegion::defaultRegion()},
    };
    for (const QList<PhoneRegion> &wanted : expected) {
        std::optional<QList<PhoneRegion>> got;
        regions->load(&owner, [&got](const QList<PhoneRegion> &list) { got = list; });
        ASSERT_TRUE(QTest::qWaitFor([&got] { return got.has_value(); }, 10000));
        EXPECT_EQ(*got, wanted);
        EXPECT_FALSE(regions->readCache());
    }
    EXPECT_EQ(standIn.requests(QStringLiteral("areaCode/list")).size(), 3);
}

TEST_F(PhoneRegions, TheSelectorRemembersTheChoiceAndTheFieldRevalidates) {
    PhoneInputView field;
    field.resize(400, 40);
    QList<std::pair<QString, bool>> reports;
    field.setInputHandler([&reports](const QString &phone, bool valid) { reports.append({phone, valid}); });
    PhoneRegionChooseView *selector = field.regionView();
    ASSERT_TRUE(QTest::qWaitFor([selector] { return !selector->allRegions().isEmpty(); }, 10000));
    // The first time, the list's first region is taken and remembered.
    EXPECT_EQ(selector->titleLabel()->text(), flag("CN") + QStringLiteral(" +86"));
    EXPECT_EQ(PhoneRegion::stored()->region, QStringLiteral("CN"));

    field.setPhone(QStringLiteral("12345678"));
    selector->select(2); // United States
    EXPECT_EQ(field.region().code, QStringLiteral("1"));
    ASSERT_GE(reports.size(), 2);
    EXPECT_EQ(reports.at(reports.size() - 2), (std::pair{QStringLiteral("12345678"), false}));
    EXPECT_EQ(reports.last(), (std::pair{QStringLiteral("12345678"), true}));
    EXPECT_EQ(PhoneRegion::stored()->region, QStringLiteral("US"));
    selector->select(99);
    EXPECT_EQ(field.region().code, QStringLiteral("1"));

    // Remembered for every selector; one that is not in the list selects nothing.
    PhoneInputView next;
    ASSERT_TRUE(QTest::qWaitFor([&next] { return !next.regionView()->allRegions().isEmpty(); }, 10000));
    EXPECT_EQ(next.region().code, QStringLiteral("1"));
    PhoneRegion::store({QStringLiteral("FR"), QStringLiteral("33"), QStringLiteral("France"), flag("FR")});
    PhoneInputView stranger;
    ASSERT_TRUE(
        QTest::qWaitFor([&stranger] { return !stranger.regionView()->allRegions().isEmpty(); }, 10000));
    EXPECT_TRUE(stranger.regionView()->titleLabel()->text().isEmpty());
    EXPECT_EQ(stranger.region(), PhoneRegion::defaultRegion());
}

} // namespace
} // namespace velmora::test
