#include "usage/AppCenter.h"

#include "kit/rating/KXAppRating.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/core/BundleInfo.h"
#include "usage/UsageStore.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace velmora {

namespace {

constexpr qsizetype kActivityDays = 30;
constexpr int kHighActivityDays = 21;
constexpr auto kActivityInterval = std::chrono::hours(1);

} // namespace

void AppCenter::start() {
    UsageStore::client().start();
    trackEventUserActivity();
    trackEventFirstInstall();
    registerEventGroups({AppCenterEventGroupRegisterModel::registerModelWithName(
        kReplyGroup,
        {QStringLiteral("快捷回复>页面显示"), QStringLiteral("快捷回复>点击了快速输入按钮"),
         QStringLiteral("快捷回复>输入了内容")},
        1)});
}

void AppCenter::trackEvent(const QString &name) {
    UsageStore::client().trackEvent(name);
}

void AppCenter::trackEvent(const QString &name, const QMap<QString, QString> &properties) {
    UsageStore::client().trackEvent(name, properties);
}

void AppCenter::trackEventFirstInstall() {
    if (UsageStore::firstInstallMarked()) {
        return;
    }
    const QString channel =
        KXAppRating::hasStoreReceipt() ? QStringLiteral("App store") : QStringLiteral("Offline");
    UsageStore::markFirstInstall();
    trackEvent(QStringLiteral("App首次安装"),
               {{QStringLiteral("version"), BundleInfo::version()}, {QStringLiteral("channel"), channel}});
}

void AppCenter::trackEventUserActivity() {
    static QPointer<QTimer> timer;
    if (timer) {
        return;
    }
    timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(kActivityInterval);
    QObject::connect(timer, &QTimer::timeout, timer, [] { userActivityUpdate(); });
    timer->start();
    userActivityUpdate();
}

void AppCenter::userActivityUpdate() {
    const QDate today = UsageStore::today();
    std::optional<QList<AppUserActivityModel>> record = UsageStore::loadActivity();
    const std::optional<QDate> newest =
        record && !record->isEmpty() ? UsageStore::parseDay(record->last().date) : std::nullopt;
    if (!newest) {
        QList<AppUserActivityModel> fresh;
        for (qsizetype back = kActivityDays - 1; back >= 0; --back) {
            fresh.append({UsageStore::dayText(today.addDays(-back)), back == 0});
        }
        UsageStore::storeActivity(fresh);
        return;
    }
    if (*newest > today) {
        return; // the clock was set back: wait until the calendar catches up
    }
    if (*newest == today) {
        record->last().activity = true;
        UsageStore::storeActivity(*record);
        return;
    }
    // Days older than the record's span would be dropped at once, so a long gap starts where the span does.
    for (QDate day = std::max(newest->addDays(1), today.addDays(1 - kActivityDays)); day <= today;
         day = day.addDays(1)) {
        record->append({UsageStore::dayText(day), day == today});
    }
    if (record->size() > kActivityDays) {
        record->remove(0, record->size() - kActivityDays);
    }
    const auto active =
        std::count_if(record->cbegin(), record->cend(), [](const auto &day) { return day.activity; });
    const QMap<QString, QString> properties{{QStringLiteral("active_day_count"), QString::number(active)}};
    if (active >= kHighActivityDays) {
        trackEvent(QStringLiteral("高活跃用户"), properties);
    }
    if (active >= kActivityDays) {
        trackEvent(QStringLiteral("30天连续活跃用户"), properties);
    }
    UsageStore::storeActivity(*record);
}

QList<AppUserActivityModel> AppCenter::userActivity() {
    return UsageStore::loadActivity().value_or(QList<AppUserActivityModel>());
}

QList<AppEventGroupModel> AppCenter::eventGroups() {
    return UsageStore::loadGroups().value_or(QList<AppEventGroupModel>());
}

void AppCenter::setClock(std::function<QDateTime()> clock) {
    UsageStore::setClock(std::move(clock));
}

void AppCenter::setClient(AnalyticsClient *client) {
    UsageStore::setClient(client);
}

} // namespace velmora
