#pragma once

#include <QString>

#include <optional>

namespace velmora {

/// What the Backup page shows of the cloud copy. A value.
struct CloudStatus {
    /// A cloud folder is chosen and there: the upload, download and automatic-backup controls show; else
    /// the sign-in view that lets the user choose one.
    bool signedIn = false;
    /// The text key of the state line.
    QString stateKey;
    /// The time of the last upload, or the localized "not yet".
    QString timeText;
    /// A copy exists: both lines stand in the accent colour.
    bool backedUp = false;

    friend bool operator==(const CloudStatus &, const CloudStatus &) = default;
};

/// The status for a cloud folder that is there or not, and the date text of its copy when it has one.
/// Without a folder the lines say nothing of a copy: none can be reached.
[[nodiscard]] CloudStatus cloudStatusOf(bool available, const std::optional<QString> &backupDate);

} // namespace velmora
