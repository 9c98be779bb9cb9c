#pragma once

#include "reply/exchange/ExchangeStep.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora {

/// A file made anew for writing: created only where nothing stands (no link is followed), readable by the
/// user alone, and removed again unless commit() flushed it to the disk. The way every exchange writes, so
/// that a failed or interrupted write never passes for a whole file.
class NewFile {
public:
    explicit NewFile(QString path);
    ~NewFile();
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;

    /// False when the file could not be created (it exists, the folder is missing or read-only).
    [[nodiscard]] bool isOpen() const { return m_fd >= 0; }
    [[nodiscard]] const QString &path() const { return m_path; }
    /// Writes all of it; false on any failure (a full disk, a file-size limit), after which nothing more is
    /// written.
    bool write(const char *data, qint64 size);
    bool write(const QByteArray &bytes) { return write(bytes.constData(), bytes.size()); }
    /// Flushes the contents to the disk and closes; the file then stays. False when that failed.
    bool commit();

private:
    QString m_path;
    int m_fd = -1;
    bool m_failed = false;
    bool m_committed = false;
};

/// File operations of the exchanges: none follows a link found inside the folders it works on.
namespace ExchangeFiles {
/// Copies a regular file into a new file (see NewFile), flushed; false and nothing left at `to` on failure.
bool copyFile(const QString &from, const QString &to, const StepHook &step = {});
/// Writes the bytes into a new file, flushed.
bool writeFile(const QString &path, const QByteArray &bytes);
/// Reads a regular file of at most `limit` bytes; absent when it is missing, a link, larger or unreadable.
[[nodiscard]] std::optional<QByteArray> readFile(const QString &path, qint64 limit);
/// Puts `from` in the place of `to` in one step (rename), then flushes the folder entry. Both must be in one
/// folder or at least on one file system.
bool replace(const QString &from, const QString &to);
/// Removes a file, a link (not what it points to) or a folder with everything in it. True when nothing is
/// left at the path (also when there was nothing).
bool removeEntry(const QString &path);
/// Flushes a file written by other means to the disk.
bool syncFile(const QString &path);
/// Flushes a folder's entries (new names, removed names) to the disk.
bool syncFolder(const QString &path);
/// Bytes that may still be written on the folder's file system by this user.
[[nodiscard]] qint64 freeSpace(const QString &folder);
/// True for a regular file that is not a link.
[[nodiscard]] bool isRegularFile(const QString &path);
/// True for a folder that is not a link.
[[nodiscard]] bool isFolder(const QString &path);
/// Makes a new private folder (mode 0700) whose parent exists; false when something already stands there.
bool makeFolder(const QString &path);
} // namespace ExchangeFiles

} // namespace velmora
