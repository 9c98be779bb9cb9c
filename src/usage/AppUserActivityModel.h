#pragma once

#include <QString>

#include <optional>

namespace velmora {

class ArchiveObject;
class ArchiveReader;

/// One day of the activity record: the day as "yyyy-MM-dd" and whether the program ran on it.
struct AppUserActivityModel {
    QString date;
    bool activity = false;

    /// The record "AppUserActivityModel" with "date" and "activity" (a number object).
    [[nodiscard]] ArchiveObject archiveObject() const;
    /// Absent when an entry has the wrong type; the reader is then marked failed.
    [[nodiscard]] static std::optional<AppUserActivityModel> decode(const ArchiveReader &in);

    friend bool operator==(const AppUserActivityModel &, const AppUserActivityModel &) = default;
};

} // namespace velmora
