#pragma once

#include "usage/AppEventGroupEventModel.h"

#include <QList>
#include <QString>

#include <optional>

namespace velmora {

/// One day of an event group: the day as "yyyy-MM-dd" and one count per event name, in registration order.
struct AppEventGroupChildModel {
    QString date;
    QList<AppEventGroupEventModel> events;

    /// The record "AppEventGroupChildModel" with "date" and "events" (a list of AppEventGroupEventModel).
    [[nodiscard]] ArchiveObject archiveObject() const;
    [[nodiscard]] static std::optional<AppEventGroupChildModel> decode(const ArchiveReader &in);

    friend bool operator==(const AppEventGroupChildModel &, const AppEventGroupChildModel &) = default;
};

} // namespace velmora
