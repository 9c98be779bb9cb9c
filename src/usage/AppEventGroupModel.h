#pragma once

#include "usage/AppEventGroupChildModel.h"

#include <QList>
#include <QString>

#include <optional>

namespace velmora {

/// One event group: its name (unique in the store), the least daily total that counts as a high-frequency
/// day, and its days, oldest first (31 after every registration or new-day update).
struct AppEventGroupModel {
    QString name;
    qint64 totalCount = 0;
    QList<AppEventGroupChildModel> dataList;

    /// The record "AppEventGroupModel" with "name", "totalCount" and "dataList" (a list of
    /// AppEventGroupChildModel).
    [[nodiscard]] ArchiveObject archiveObject() const;
    [[nodiscard]] static std::optional<AppEventGroupModel> decode(const ArchiveReader &in);

    friend bool operator==(const AppEventGroupModel &, const AppEventGroupModel &) = default;
};

} // namespace velmora
