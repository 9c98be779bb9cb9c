#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace velmora {

/// Where a cloud item's local copy stands.
enum class CloudDownloadingStatus {
    /// Only the sync client's placeholder is here, or its first download is still being written.
    NotDownloaded,
    /// A local copy is here, but the client is writing a newer one beside it.
    Downloaded,
    /// The local copy is the current version.
    Current,
};

/// One item of a folder in the cloud folder, as its sync client shows it.
struct CloudItem {
    /// The item's own path, also while only a placeholder or a partial download stands for it.
    QString path;
    /// Sync clients do not tell from the folder when they upload, so this stays false.
    bool isUploading = false;
    /// The client is writing the item (a partial download stands beside it or in its place).
    bool isDownloading = false;
    CloudDownloadingStatus status = CloudDownloadingStatus::Current;

    friend bool operator==(const CloudItem &, const CloudItem &) = default;
};

/// How sync clients show their work in a plain folder. A transfer in progress is a hidden or temporary
/// sibling: NAME with ".part", ".partial" or ".tmp" after it and nothing, ".", "~" or ".syncthing." before
/// it. An item kept only online is a placeholder: "NAME.nextcloud", "NAME.owncloud" or ".NAME.icloud".
namespace CloudItems {
/// The items of the folder's top level, by name; folders are left out. Reads the folder now.
[[nodiscard]] QList<CloudItem> list(const QString &folder);
/// The status of one item, read now; absent when neither the item nor anything standing for it is there.
[[nodiscard]] std::optional<CloudDownloadingStatus> downloadingStatus(const QString &path);
/// Asks for the item to be fetched. The sync clients of a plain folder fetch on their own and take no
/// requests, so this does nothing and answers false.
bool startDownloading(const QString &path);
} // namespace CloudItems

} // namespace velmora
