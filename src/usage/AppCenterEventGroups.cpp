// The event groups of AppCenter: day-by-day counts of a set of events and the high-frequency checks.
#include "usage/AppCenter.h"
#include "usage/UsageStore.h"

#include <limits>

namespace velmora {

namespace {

constexpr qsizetype kGroupDays = 31;
constexpr qsizetype kTwoWeeks = 14;
constexpr qsizetype kMonth = 30;

AppEventGroupChildModel dayOf(QDate day, const QStringList &events) {
    AppEventGroupChildModel child{UsageStore::dayText(day), {}};
    for (const QString &event : events) {
        child.events.append({event, 0});
    }
    return child;
}

QList<AppEventGroupChildModel> freshDays(QDate today, const QStringList &events) {
    QList<AppEventGroupChildModel> days;
    for (qsizetype back = kGroupDays - 1; back >= 0; --back) {
        days.append(dayOf(today.addDays(-back), events));
    }
    return days;
}

QStringList eventNamesOf(const AppEventGroupChildModel &day) {
    QStringList names;
    for (const AppEventGroupEventModel &entry : day.events) {
        names << entry.event;
    }
    return names;
}

qsizetype indexOfGroup(const QList<AppEventGroupModel> &groups, const QString &name) {
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (groups[i].name == name) {
            return i;
        }
    }
    return -1;
}

// Adds the days after `newest` up to today, counting `event` once today when one is given, and keeps the
// newest 31. Days before that span would be dropped at once, so a long gap starts where the span does.
void advance(AppEventGroupModel &group, QDate newest, QDate today, const QStringList &events,
             const QString &event = {}) {
    for (QDate day = std::max(newest.addDays(1), today.addDays(1 - kGroupDays)); day <= today;
         day = day.addDays(1)) {
        AppEventGroupChildModel child = dayOf(day, events);
        if (day == today && !event.isEmpty()) {
            for (AppEventGroupEventModel &entry : child.events) {
                if (entry.event == event) {
                    entry.count = 1;
                    break;
                }
            }
        }
        group.dataList.append(child);
    }
    if (group.dataList.size() > kGroupDays) {
        group.dataList.remove(0, group.dataList.size() - kGroupDays);
    }
}

// On the first update of a new day: the last day that was recorded, the 14 days before today and the 30
// days before today. A window that the stored days do not fill is not judged.
void checkHighFrequency(const AppEventGroupModel &group, const AppEventGroupChildModel &last,
                        const QStringList &events, qint64 threshold) {
    AppCenter::trackEventGroup(QStringLiteral("日高频用户"), group.name, {last}, events, threshold);
    const qsizetype days = group.dataList.size();
    if (days > kTwoWeeks) {
        AppCenter::trackEventGroup(QStringLiteral("2周高频用户"), group.name,
                                   group.dataList.mid(days - 1 - kTwoWeeks, kTwoWeeks), events, threshold);
    }
    if (days > kMonth) {
        AppCenter::trackEventGroup(QStringLiteral("月高频用户"), group.name,
                                   group.dataList.mid(days - 1 - kMonth, kMonth), events, threshold);
    }
}

} // namespace

void AppCenter::registerEventGroups(const QList<AppCenterEventGroupRegisterModel> &registrations) {
    QStringList wanted;
    for (const AppCenterEventGroupRegisterModel &registration : registrations) {
        wanted << registration.name;
    }
    for (const AppEventGroupModel &group : UsageStore::loadGroups().value_or(QList<AppEventGroupModel>())) {
        if (!wanted.contains(group.name)) {
            unregisterEventGroup(group.name);
        }
    }
    for (const AppCenterEventGroupRegisterModel &registration : registrations) {
        registerEventGroup(registration.name, registration.events, registration.totalCount);
    }
}

void AppCenter::registerEventGroup(const QString &name, const QStringList &events, qint64 totalCount) {
    const QDate today = UsageStore::today();
    QList<AppEventGroupModel> groups = UsageStore::loadGroups().value_or(QList<AppEventGroupModel>());
    const qsizetype index = indexOfGroup(groups, name);
    if (index < 0) {
        groups.append({name, totalCount, freshDays(today, events)});
        UsageStore::storeGroups(groups);
        return;
    }
    AppEventGroupModel &group = groups[index];
    const std::optional<QDate> newest =
        group.dataList.isEmpty() ? std::nullopt : UsageStore::parseDay(group.dataList.last().date);
    if (!newest) {
        // Days that no update of ours wrote: the group starts counting again.
        group.dataList = freshDays(today, events);
        UsageStore::storeGroups(groups);
        return;
    }
    if (*newest > today) {
        return;
    }
    if (*newest == today) {
        AppEventGroupChildModel &last = group.dataList.last();
        const QStringList known = eventNamesOf(last);
        for (const QString &event : events) {
            if (!known.contains(event)) {
                last.events.append({event, 0});
            }
        }
        UsageStore::storeGroups(groups);
        return;
    }
    const AppEventGroupChildModel last = group.dataList.last();
    advance(group, *newest, today, events);
    checkHighFrequency(group, last, events, totalCount);
    UsageStore::storeGroups(groups);
}

void AppCenter::unregisterEventGroup(const QString &name) {
    std::optional<QList<AppEventGroupModel>> groups = UsageStore::loadGroups();
    if (!groups) {
        return;
    }
    const qsizetype index = indexOfGroup(*groups, name);
    if (index < 0) {
        return;
    }
    groups->removeAt(index);
    UsageStore::storeGroups(*groups);
}

void AppCenter::trackEventFromGroup(const QString &event, const QString &groupName) {
    std::optional<QList<AppEventGroupModel>> groups = UsageStore::loadGroups();
    const qsizetype index = groups ? indexOfGroup(*groups, groupName) : -1;
    if (index < 0 || (*groups)[index].dataList.isEmpty()) {
        return;
    }
    AppEventGroupModel &group = (*groups)[index];
    const std::optional<QDate> newest = UsageStore::parseDay(group.dataList.last().date);
    const QDate today = UsageStore::today();
    if (!newest || *newest > today) {
        return;
    }
    AppEventGroupChildModel &last = group.dataList.last();
    if (*newest == today) {
        for (AppEventGroupEventModel &entry : last.events) {
            if (entry.event == event) {
                if (entry.count < std::numeric_limits<qint32>::max()) {
                    ++entry.count;
                }
                UsageStore::storeGroups(*groups);
                return;
            }
        }
        return;
    }
    const AppEventGroupChildModel before = last;
    const QStringList events = eventNamesOf(before);
    advance(group, *newest, today, events, event);
    checkHighFrequency(group, before, events, group.totalCount);
    UsageStore::storeGroups(*groups);
}

void AppCenter::trackEventGroup(const QString &event, const QString &groupName,
                                const QList<AppEventGroupChildModel> &dataList, const QStringList &eventNames,
                                qint64 totalCount) {
    QMap<QString, qint64> sums;
    for (const AppEventGroupChildModel &day : dataList) {
        qint64 total = 0;
        for (const AppEventGroupEventModel &entry : day.events) {
            if (eventNames.contains(entry.event)) {
                total += entry.count;
                sums[entry.event] += entry.count;
            }
        }
        if (total < totalCount) {
            return;
        }
    }
    QMap<QString, QString> properties{{QStringLiteral("分组名称"), groupName}};
    for (const QString &name : eventNames) {
        properties.insert(name, QString::number(sums.value(name)));
    }
    trackEvent(event, properties);
}

} // namespace velmora
