#pragma once

#include "usage/AppCenterEventGroupRegisterModel.h"
#include "usage/AppEventGroupModel.h"
#include "usage/AppUserActivityModel.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>

namespace velmora {

class AnalyticsClient;

/// Usage statistics: named events ("Area>Action") handed to the analytics client, a first-install event, a
/// record of the last 30 days on which the program ran, and event groups that count, day by day, how often a
/// set of events happens. Days are calendar days of the clock's time zone, stepped as dates, so a change of
/// the clocks never repeats or skips one. Main thread only.
///
/// Stored in the defaults: "UserActivityKey" (a keyed archive of a list of AppUserActivityModel),
/// "EventGroupKey" (a list of AppEventGroupModel) and "AppFirstInstallkey" (a flag).
class AppCenter {
public:
    AppCenter() = delete;

    static inline const QString kUserActivityKey = QStringLiteral("UserActivityKey");
    static inline const QString kEventGroupKey = QStringLiteral("EventGroupKey");
    static inline const QString kFirstInstallKey = QStringLiteral("AppFirstInstallkey");
    /// The group of the quick-reply window, registered at start.
    static inline const QString kReplyGroup = QStringLiteral("AppCenterGroupReply");

    /// At launch: starts the analytics client (crash reports included), the hourly activity record, the
    /// first-install event and the reply group.
    static void start();

    static void trackEvent(const QString &name);
    static void trackEvent(const QString &name, const QMap<QString, QString> &properties);

    /// "App首次安装" with "version" and "channel", once per installation.
    static void trackEventFirstInstall();
    /// Updates the activity record now and every hour from now on; once per process.
    static void trackEventUserActivity();
    /// Brings the activity record up to today. On the first update of a day with 21 or more active days of
    /// 30 it sends "高活跃用户", with 30 also "30天连续活跃用户" (property "active_day_count").
    static void userActivityUpdate();

    /// Makes the stored groups those of the list: others are removed, these created or brought up to date.
    static void registerEventGroups(const QList<AppCenterEventGroupRegisterModel> &registrations);
    /// Creates the group with 31 days of zero counts ending today, or brings its days up to today (adding
    /// new event names to today) and, on a new day, runs the three high-frequency checks.
    static void registerEventGroup(const QString &name, const QStringList &events, qint64 totalCount);
    static void unregisterEventGroup(const QString &name);
    /// Counts one event for today in the named group; an unknown group or event changes nothing.
    static void trackEventFromGroup(const QString &event, const QString &groupName);
    /// Sends `event` with the group's name ("分组名称") and each name's sum over the days, when every day's
    /// total of those names reached the threshold.
    static void trackEventGroup(const QString &event, const QString &groupName,
                                const QList<AppEventGroupChildModel> &dataList, const QStringList &eventNames,
                                qint64 totalCount);

    /// The stored activity record and groups; empty when missing or unreadable.
    [[nodiscard]] static QList<AppUserActivityModel> userActivity();
    [[nodiscard]] static QList<AppEventGroupModel> eventGroups();

    /// The time whose date is today; by default the local time now.
    static void setClock(std::function<QDateTime()> clock);
    /// Where events go; by default the program's analytics client.
    static void setClient(AnalyticsClient *client);
};

} // namespace velmora
