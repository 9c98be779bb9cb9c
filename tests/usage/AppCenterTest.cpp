#include "usage/AppCenter.h"

#include "foundation/defaults/KXCUserDefaults.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/archive/ArchiveObject.h"
#include "platform/archive/KeyedArchiver.h"
#include "support/LoopbackHttpServer.h"
#include "support/ServicesFile.h"
#include "support/TestHome.h"

#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace velmora {
namespace {

const QString kShown = QStringLiteral("快捷回复>页面显示");
const QString kSent = QStringLiteral("快捷回复>点击了快速输入按钮");
const QString kTyped = QStringLiteral("快捷回复>输入了内容");

// Events stay in the client's queue (its delay is long), where the test reads them; the clock is Berlin's,
// whose clocks go back on 2025-10-26 and forward on 2025-03-30.
class AppCenterTest : public testing::Test {
protected:
    void SetUp() override {
        for (const QString &key :
             {AppCenter::kUserActivityKey, AppCenter::kEventGroupKey, AppCenter::kFirstInstallKey}) {
            KXCUserDefaults::share().removeObjectForKey(key);
        }
        AnalyticsClient::Options options;
        options.endpoint = test::LoopbackHttpServer::deadUrl();
        options.flushDelay = std::chrono::hours(24);
        options.capacity = 10000;
        options.batchSize = 10000;
        m_client = std::make_unique<AnalyticsClient>(options);
        AppCenter::setClient(m_client.get());
        AppCenter::setClock([this] { return m_now; });
    }
    void TearDown() override {
        AppCenter::setClient(nullptr);
        AppCenter::setClock({});
    }

    void setToday(QDate day, QTime time = QTime(9, 30)) {
        m_now = QDateTime(day, time, QTimeZone("Europe/Berlin"));
    }

    /// The events sent since the last call.
    QList<AnalyticsEvent> newEvents() {
        const QList<AnalyticsEvent> all = m_client->queuedEvents();
        const QList<AnalyticsEvent> fresh = all.mid(m_seen);
        m_seen = all.size();
        return fresh;
    }

    static QStringList names(const QList<AnalyticsEvent> &events) {
        QStringList list;
        for (const AnalyticsEvent &event : events) {
            list << event.name;
        }
        return list;
    }

    static QStringList activityDates() {
        QStringList dates;
        for (const AppUserActivityModel &day : AppCenter::userActivity()) {
            dates << day.date;
        }
        return dates;
    }

    static AppEventGroupModel group(const QString &name = AppCenter::kReplyGroup) {
        for (const AppEventGroupModel &candidate : AppCenter::eventGroups()) {
            if (candidate.name == name) {
                return candidate;
            }
        }
        ADD_FAILURE() << "no group " << name.toStdString();
        return {};
    }

    static void registerReplyGroup() {
        AppCenter::registerEventGroup(AppCenter::kReplyGroup, {kShown, kSent, kTyped}, 1);
    }

    std::unique_ptr<AnalyticsClient> m_client;
    QDateTime m_now;
    qsizetype m_seen = 0;
};

TEST_F(AppCenterTest, TheFirstStartRecordsTodayAndTheInstallOnce) {
    setToday(QDate(2025, 10, 20));
    AppCenter::start();
    const QList<AnalyticsEvent> events = newEvents();
    ASSERT_EQ(names(events), QStringList{QStringLiteral("App首次安装")});
    EXPECT_EQ(events[0].properties,
              (QMap<QString, QString>{{QStringLiteral("version"), QStringLiteral("1.0.0")},
                                      {QStringLiteral("channel"), QStringLiteral("Offline")}}));

    const QList<AppUserActivityModel> record = AppCenter::userActivity();
    ASSERT_EQ(record.size(), 30);
    EXPECT_EQ(record.first().date, QStringLiteral("2025-09-21"));
    EXPECT_EQ(record.last(), (AppUserActivityModel{QStringLiteral("2025-10-20"), true}));
    EXPECT_EQ(std::count_if(record.cbegin(), record.cend(), [](const auto &day) { return day.activity; }), 1);

    const AppEventGroupModel reply = group();
    EXPECT_EQ(reply.totalCount, 1);
    ASSERT_EQ(reply.dataList.size(), 31);
    EXPECT_EQ(reply.dataList.first().date, QStringLiteral("2025-09-20"));
    EXPECT_EQ(reply.dataList.last().events,
              (QList<AppEventGroupEventModel>{{kShown, 0}, {kSent, 0}, {kTyped, 0}}));

    AppCenter::trackEventFirstInstall();
    EXPECT_TRUE(newEvents().isEmpty());
}

TEST_F(AppCenterTest, TheInstallNamesTheStoreWhenItsReceiptIsThere) {
    setToday(QDate(2025, 10, 20));
    const QString receipt = test::freshFolder(QStringLiteral("store")) + QStringLiteral("/receipt");
    const struct {
        bool receiptSet;
        bool receiptExists;
        const char *channel;
    } cases[] = {{false, false, "Offline"}, {true, false, "Offline"}, {true, true, "App store"}};
    for (const auto &c : cases) {
        KXCUserDefaults::share().removeObjectForKey(AppCenter::kFirstInstallKey);
        test::writeServices(c.receiptSet ? QMap<QString, QString>{{QStringLiteral("store/receipt"), receipt}}
                                         : QMap<QString, QString>{});
        QFile::remove(receipt);
        if (c.receiptExists) {
            QFile file(receipt);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        AppCenter::trackEventFirstInstall();
        const QList<AnalyticsEvent> events = newEvents();
        ASSERT_EQ(events.size(), 1) << c.channel;
        EXPECT_EQ(events[0].properties.value(QStringLiteral("channel")), QString::fromLatin1(c.channel));
    }
    test::writeServices({});
}

// The fault: steps of 86,400 s from local midnight repeat 26 October (25 hours long) and skip 30 March.
TEST_F(AppCenterTest, DaysAreCalendarDaysWhenTheClocksChange) {
    const struct {
        QDate last;
        QDate today;
        QStringList added;
    } cases[] = {
        {QDate(2025, 10, 25),
         QDate(2025, 10, 28),
         {QStringLiteral("2025-10-26"), QStringLiteral("2025-10-27"), QStringLiteral("2025-10-28")}},
        {QDate(2025, 3, 29),
         QDate(2025, 3, 31),
         {QStringLiteral("2025-03-30"), QStringLiteral("2025-03-31")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.today.toString(Qt::ISODate).toStdString());
        SetUp();
        setToday(c.last, QTime(23, 45));
        AppCenter::userActivityUpdate();
        registerReplyGroup();
        AppCenter::trackEventFromGroup(kTyped, AppCenter::kReplyGroup);

        setToday(c.today, QTime(0, 15));
        AppCenter::userActivityUpdate();
        AppCenter::trackEventFromGroup(kTyped, AppCenter::kReplyGroup);

        const QStringList dates = activityDates();
        ASSERT_EQ(dates.size(), 30);
        EXPECT_EQ(dates.mid(dates.size() - 1 - c.added.size()),
                  QStringList{c.last.toString(Qt::ISODate)} + c.added);
        const QList<AppUserActivityModel> record = AppCenter::userActivity();
        EXPECT_FALSE(record[record.size() - 2].activity);
        EXPECT_TRUE(record.last().activity);

        const AppEventGroupModel reply = group();
        ASSERT_EQ(reply.dataList.size(), 31);
        QStringList groupDates;
        for (const AppEventGroupChildModel &day : reply.dataList) {
            groupDates << day.date;
        }
        EXPECT_EQ(groupDates.mid(groupDates.size() - c.added.size()), c.added);
        EXPECT_EQ(QSet<QString>(groupDates.cbegin(), groupDates.cend()).size(), 31) << "a day repeats";
        EXPECT_EQ(reply.dataList.last().events.at(2), (AppEventGroupEventModel{kTyped, 1}));
    }
}

TEST_F(AppCenterTest, ActiveUsersAreReportedOnTheFirstUpdateOfADay) {
    const QDate first(2025, 1, 1);
    for (int day = 0; day < 30; ++day) {
        setToday(first.addDays(day));
        AppCenter::userActivityUpdate();
        AppCenter::userActivityUpdate(); // a second update on the same day reports nothing
        const QList<AnalyticsEvent> events = newEvents();
        const int active = day + 1;
        QStringList expected;
        if (active >= 21 && day > 0) {
            expected << QStringLiteral("高活跃用户");
        }
        if (active >= 30) {
            expected << QStringLiteral("30天连续活跃用户");
        }
        ASSERT_EQ(names(events), expected) << "day " << day;
        for (const AnalyticsEvent &event : events) {
            EXPECT_EQ(event.properties.value(QStringLiteral("active_day_count")), QString::number(active));
        }
    }
}

TEST_F(AppCenterTest, AGapIsRecordedAsInactiveDays) {
    setToday(QDate(2025, 6, 10));
    AppCenter::userActivityUpdate();
    setToday(QDate(2025, 6, 15));
    AppCenter::userActivityUpdate();
    const QList<AppUserActivityModel> record = AppCenter::userActivity();
    ASSERT_EQ(record.size(), 30);
    const QList<AppUserActivityModel> expected{
        {QStringLiteral("2025-06-10"), true},  {QStringLiteral("2025-06-11"), false},
        {QStringLiteral("2025-06-12"), false}, {QStringLiteral("2025-06-13"), false},
        {QStringLiteral("2025-06-14"), false}, {QStringLiteral("2025-06-15"), true}};
    EXPECT_EQ(record.mid(24), expected);

    // A year away: the record is the last 30 days, today the only active one.
    setToday(QDate(2026, 6, 15));
    AppCenter::userActivityUpdate();
    const QList<AppUserActivityModel> later = AppCenter::userActivity();
    ASSERT_EQ(later.size(), 30);
    EXPECT_EQ(later.first().date, QStringLiteral("2026-05-17"));
    EXPECT_EQ(std::count_if(later.cbegin(), later.cend(), [](const auto &day) { return day.activity; }), 1);
}

TEST_F(AppCenterTest, AClockSetBackChangesNothingAndADamagedRecordStartsAgain) {
    setToday(QDate(2025, 6, 10));
    AppCenter::userActivityUpdate();
    registerReplyGroup();
    const std::optional<QByteArray> activity =
        KXCUserDefaults::share().dataForKey(AppCenter::kUserActivityKey);
    const std::optional<QByteArray> groups = KXCUserDefaults::share().dataForKey(AppCenter::kEventGroupKey);

    setToday(QDate(2025, 6, 7));
    AppCenter::userActivityUpdate();
    registerReplyGroup();
    AppCenter::trackEventFromGroup(kTyped, AppCenter::kReplyGroup);
    EXPECT_EQ(KXCUserDefaults::share().dataForKey(AppCenter::kUserActivityKey), activity);
    EXPECT_EQ(KXCUserDefaults::share().dataForKey(AppCenter::kEventGroupKey), groups);

    // A record of another class, or of days that are not days, is replaced by a fresh one.
    ArchiveObject stranger(QStringLiteral("AppEventGroupModel"));
    for (const QByteArray &stored :
         {KeyedArchiver::archive(ArchiveValue(ArchiveValue::Array{ArchiveValue(stranger)})),
          QByteArray("garbage"),
          KeyedArchiver::archive(ArchiveValue(ArchiveValue::Array{
              ArchiveValue(AppUserActivityModel{QStringLiteral("June"), true}.archiveObject())}))}) {
        KXCUserDefaults::share().setObject(PlistValue(stored), AppCenter::kUserActivityKey);
        AppCenter::userActivityUpdate();
        EXPECT_EQ(activityDates().size(), 30);
        EXPECT_EQ(activityDates().last(), QStringLiteral("2025-06-07"));
    }
    EXPECT_TRUE(newEvents().isEmpty());
}

TEST_F(AppCenterTest, AGroupCountsItsEventsOfToday) {
    setToday(QDate(2025, 6, 10));
    registerReplyGroup();
    EXPECT_TRUE(newEvents().isEmpty());
    AppCenter::trackEventFromGroup(kTyped, AppCenter::kReplyGroup);
    AppCenter::trackEventFromGroup(kTyped, AppCenter::kReplyGroup);
    AppCenter::trackEventFromGroup(kShown, AppCenter::kReplyGroup);
    AppCenter::trackEventFromGroup(QStringLiteral("Not of the group"), AppCenter::kReplyGroup);
    AppCenter::trackEventFromGroup(kShown, QStringLiteral("No such group"));
    EXPECT_EQ(group().dataList.last().events,
              (QList<AppEventGroupEventModel>{{kShown, 1}, {kSent, 0}, {kTyped, 2}}));
    EXPECT_EQ(AppCenter::eventGroups().size(), 1);

    // Registering again the same day: a new name joins today only; a name left out stays.
    const QString added = QStringLiteral("快捷回复>新事件");
    AppCenter::registerEventGroup(AppCenter::kReplyGroup, {kShown, added}, 5);
    const AppEventGroupModel again = group();
    EXPECT_EQ(again.totalCount, 1);
    EXPECT_EQ(again.dataList.last().events,
              (QList<AppEventGroupEventModel>{{kShown, 1}, {kSent, 0}, {kTyped, 2}, {added, 0}}));
    EXPECT_EQ(again.dataList.at(29).events.size(), 3);

    AppCenter::registerEventGroups({});
    EXPECT_TRUE(AppCenter::eventGroups().isEmpty());
    EXPECT_TRUE(newEvents().isEmpty());
}

TEST_F(AppCenterTest, FrequentUseIsReportedOverItsWindows) {
    const QDate first(2025, 10, 1);
    setToday(first);
    registerReplyGroup();
    for (int day = 0; day < 14; ++day) {
        setToday(first.addDays(day));
        AppCenter::trackEventFromGroup(kTyped, AppCenter::kReplyGroup);
        AppCenter::trackEventFromGroup(kShown, AppCenter::kReplyGroup);
    }
    newEvents();
    // The next day's first update looks at the day before and the 14 before today.
    setToday(first.addDays(14));
    registerReplyGroup();
    const QList<AnalyticsEvent> events = newEvents();
    ASSERT_EQ(names(events), (QStringList{QStringLiteral("日高频用户"), QStringLiteral("2周高频用户")}));
    EXPECT_EQ(events[1].properties,
              (QMap<QString, QString>{{QStringLiteral("分组名称"), AppCenter::kReplyGroup},
                                      {kShown, QStringLiteral("14")},
                                      {kSent, QStringLiteral("0")},
                                      {kTyped, QStringLiteral("14")}}));
    EXPECT_EQ(events[0].properties.value(kTyped), QStringLiteral("1"));

    // A day without running: the daily check still looks at the last day that was recorded.
    AppCenter::trackEventFromGroup(kTyped, AppCenter::kReplyGroup);
    setToday(first.addDays(16));
    AppCenter::trackEventFromGroup(kTyped, AppCenter::kReplyGroup);
    EXPECT_EQ(names(newEvents()), QStringList{QStringLiteral("日高频用户")});
    setToday(first.addDays(17));
    AppCenter::trackEventFromGroup(kTyped, AppCenter::kReplyGroup);
    EXPECT_EQ(names(newEvents()), QStringList{QStringLiteral("日高频用户")});
    EXPECT_EQ(group().dataList.at(28).events.at(2).count, 0); // the day without running
}

TEST_F(AppCenterTest, AMonthOfUseIsReported) {
    const QDate first(2025, 10, 1);
    setToday(first);
    registerReplyGroup();
    for (int day = 0; day < 31; ++day) {
        setToday(first.addDays(day));
        AppCenter::trackEventFromGroup(kSent, AppCenter::kReplyGroup);
    }
    newEvents();
    setToday(first.addDays(31));
    registerReplyGroup();
    EXPECT_EQ(names(newEvents()), (QStringList{QStringLiteral("日高频用户"), QStringLiteral("2周高频用户"),
                                               QStringLiteral("月高频用户")}));
}

// A stored group with fewer days than ours write: updates go on, and the windows it cannot fill are not
// judged.
TEST_F(AppCenterTest, AShortGroupDoesNotFailAnUpdate) {
    AppEventGroupModel shortGroup{AppCenter::kReplyGroup, 1, {}};
    for (const char *date : {"2025-06-08", "2025-06-09"}) {
        shortGroup.dataList.append({QString::fromLatin1(date), {{kTyped, 3}}});
    }
    KXCUserDefaults::share().setObject(PlistValue(KeyedArchiver::archive(ArchiveValue(
                                           ArchiveValue::Array{ArchiveValue(shortGroup.archiveObject())}))),
                                       AppCenter::kEventGroupKey);
    setToday(QDate(2025, 6, 10));
    AppCenter::trackEventFromGroup(kTyped, AppCenter::kReplyGroup);
    EXPECT_EQ(names(newEvents()), QStringList{QStringLiteral("日高频用户")});
    const AppEventGroupModel updated = group();
    ASSERT_EQ(updated.dataList.size(), 3);
    EXPECT_EQ(updated.dataList.last(),
              (AppEventGroupChildModel{QStringLiteral("2025-06-10"), {{kTyped, 1}}}));
}

} // namespace
} // namespace velmora
