#pragma once

#include "usage/AppEventGroupModel.h"
#include "usage/AppUserActivityModel.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace velmora {

class AnalyticsClient;

/// What the usage statistics keep between runs, and the clock and client they were handed.
namespace UsageStore {

/// "yyyy-MM-dd", whatever the locale.
[[nodiscard]] QString dayText(QDate day);
/// The day of such a text; absent for anything else.
[[nodiscard]] std::optional<QDate> parseDay(const QString &text);

[[nodiscard]] QDate today();
void setClock(std::function<QDateTime()> clock);
[[nodiscard]] AnalyticsClient &client();
void setClient(AnalyticsClient *client);

/// Absent when missing or unreadable.
[[nodiscard]] std::optional<QList<AppUserActivityModel>> loadActivity();
void storeActivity(const QList<AppUserActivityModel> &record);
[[nodiscard]] std::optional<QList<AppEventGroupModel>> loadGroups();
void storeGroups(const QList<AppEventGroupModel> &groups);

[[nodiscard]] bool firstInstallMarked();
void markFirstInstall();

} // namespace UsageStore

} // namespace velmora
