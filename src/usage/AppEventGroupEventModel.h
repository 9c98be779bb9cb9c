#pragma once

#include <QString>

#include <optional>

namespace velmora {

class ArchiveObject;
class ArchiveReader;

/// How often one event of a group happened on one day.
struct AppEventGroupEventModel {
    QString event;
    qint32 count = 0;

    /// The record "AppEventGroupEventModel" with "event" and "count" (a number object).
    [[nodiscard]] ArchiveObject archiveObject() const;
    /// Absent when an entry has the wrong type or the count does not fit 32 bits.
    [[nodiscard]] static std::optional<AppEventGroupEventModel> decode(const ArchiveReader &in);

    friend bool operator==(const AppEventGroupEventModel &, const AppEventGroupEventModel &) = default;
};

} // namespace velmora
