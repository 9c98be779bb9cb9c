#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora {

/// What a kept file grant remembers: the canonical path and the file that was there, by its device and inode.
/// Kept as a small JSON object.
struct FileBookmark {
    QString path;
    quint64 device = 0;
    quint64 inode = 0;
    /// The inode's generation where the file system keeps one (0 otherwise): a deleted file's inode number is
    /// soon given to another file, and this tells them apart.
    quint64 generation = 0;

    /// How a bookmark stands now.
    struct Resolution {
        /// The path, when something is there.
        std::optional<QString> path;
        /// Another file is there now (it was replaced, or the path points elsewhere): the grant no longer
        /// holds.
        bool stale = false;
    };

    /// The bookmark of what is at the canonical path; absent when nothing is there.
    [[nodiscard]] static std::optional<FileBookmark> make(const QString &canonicalPath);
    /// Absent for bytes that are not a bookmark.
    [[nodiscard]] static std::optional<FileBookmark> fromData(const QByteArray &data);
    [[nodiscard]] QByteArray data() const;
    [[nodiscard]] Resolution resolve() const;

    friend bool operator==(const FileBookmark &, const FileBookmark &) = default;
};

} // namespace velmora
