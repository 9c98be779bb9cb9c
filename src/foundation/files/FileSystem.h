#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QIcon>
#include <QList>
#include <QMimeType>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace velmora::ext {

/// What a new file gets besides its contents.
struct FileAttributes {
    std::optional<QFile::Permissions> permissions;
    std::optional<QDateTime> modificationDate;
};

// Create and replace act on file URLs only (any other URL is left alone). Their failures are written as one
// line to standard output and never thrown.

/// Makes the folder and its parents unless something (file or folder) stands at the path.
void createDirectoryIfNeeded(const QUrl &url);
/// Deletes what stands at the path, or moves it to the desktop's Trash, then makes an empty folder. When the
/// move to the Trash fails the item is left as it was and nothing is made.
void recreateDirectory(const QUrl &url, bool moveToTrash);
/// Writes the file (empty without contents) unless something stands at the path.
void createFileIfNeeded(const QUrl &url, const std::optional<QByteArray> &contents = std::nullopt,
                        const std::optional<FileAttributes> &attributes = std::nullopt);
/// As recreateDirectory, with a file: a failed move to the Trash leaves the old file untouched.
void recreateFile(const QUrl &url, const std::optional<QByteArray> &contents,
                  const std::optional<FileAttributes> &attributes, bool moveToTrash);

/// A folder stands at the path (packages count as folders).
[[nodiscard]] bool IsDirectory(const QString &path);
[[nodiscard]] bool IsDirectory(const QUrl &url);
/// Whether the folder is a package: a folder whose extension marks a bundle (.app, .bundle, .framework,
/// .plugin, .rtfd, .pkg). False when nothing stands there.
[[nodiscard]] std::optional<bool> IsPackage(const QString &path);
[[nodiscard]] std::optional<bool> IsPackage(const QUrl &url);
[[nodiscard]] bool IsDirectoryNotPackage(const QString &path);
[[nodiscard]] bool IsDirectoryNotPackage(const QUrl &url);

/// Whether a file (not a folder) stands at the path whose type, by its lower-cased extension alone, is or
/// derives from one of the given MIME types; "image/*" stands for every type of that kind. Names that no
/// type has are skipped.
[[nodiscard]] bool File(const QString &path, const QString &isType);
[[nodiscard]] bool File(const QString &path, const QStringList &isType);
[[nodiscard]] bool File(const QUrl &url, const QString &isType);
[[nodiscard]] bool File(const QString &path, const QMimeType &isType);
[[nodiscard]] bool File(const QString &path, const QList<QMimeType> &isType);
[[nodiscard]] bool File(const QUrl &url, const QMimeType &isType);

/// The nearest folder that exists at or above the URL: the folder that holds it when it is a file.
[[nodiscard]] QUrl nearestExistingDirectory(const QUrl &url);
/// The deepest folder that all of them share, each taken at its nearest existing folder; "/" for none.
[[nodiscard]] QUrl TopUrl(const QList<QUrl> &urls);
/// The path form; an empty path or "." counts as "/".
[[nodiscard]] QString TopUrl(const QStringList &paths);
/// TopUrl of the folders that hold them.
[[nodiscard]] QUrl ParentUrl(const QList<QUrl> &urls);
[[nodiscard]] QUrl ParentUrl(const QStringList &paths);

/// The desktop theme's generic folder icon. Needs a QGuiApplication.
[[nodiscard]] QIcon folderIcon();

} // namespace velmora::ext
