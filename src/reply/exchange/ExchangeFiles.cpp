#include "reply/exchange/ExchangeFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace velmora {

namespace {

// Large enough to keep the disk busy, small enough to leave memory alone.
constexpr qint64 kChunk = 256 * 1024;

QByteArray encoded(const QString &path) {
    return QFile::encodeName(path);
}

bool fullWrite(int fd, const char *data, qint64 size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

bool flush(const QString &path, int flags) {
    const int fd = ::open(encoded(path).constData(), flags);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

NewFile::NewFile(QString path) : m_path(std::move(path)) {
    m_fd = ::open(encoded(m_path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

NewFile::~NewFile() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
    if (!m_committed && !m_path.isEmpty() && (m_fd >= 0 || m_failed)) {
        ::unlink(encoded(m_path).constData());
    }
}

bool NewFile::write(const char *data, qint64 size) {
    if (m_fd < 0 || m_failed) {
        return false;
    }
    if (!fullWrite(m_fd, data, size)) {
        m_failed = true;
        return false;
    }
    return true;
}

bool NewFile::commit() {
    if (m_fd < 0 || m_failed) {
        return false;
    }
    const bool synced = ::fsync(m_fd) == 0;
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    if (!synced || !closed) {
        m_failed = true; // the destructor removes it
        return false;
    }
    m_committed = true;
    return true;
}

namespace ExchangeFiles {

bool copyFile(const QString &from, const QString &to, const StepHook &step) {
    const int in = ::open(encoded(from).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0) {
        return false;
    }
    struct stat info {};
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(in);
        return false;
    }
    NewFile out(to);
    QByteArray buffer(kChunk, Qt::Uninitialized);
    bool ok = out.isOpen();
    while (ok) {
        const ssize_t got = ::read(in, buffer.data(), size_t(buffer.size()));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        ok = out.write(buffer.constData(), got);
        reachStep(step);
    }
    ::close(in);
    return ok && out.commit();
}

bool writeFile(const QString &path, const QByteArray &bytes) {
    NewFile out(path);
    return out.write(bytes) && out.commit();
}

std::optional<QByteArray> readFile(const QString &path, qint64 limit) {
    const int in = ::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0) {
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > limit) {
        ::close(in);
        return std::nullopt;
    }
    QByteArray bytes;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), size_t(buffer.size()));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0 || bytes.size() + got > limit) {
            ::close(in);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        bytes.append(buffer.constData(), got);
    }
    ::close(in);
    return bytes;
}

bool syncFile(const QString &path) {
    return flush(path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
}

bool syncFolder(const QString &path) {
    return flush(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool replace(const QString &from, const QString &to) {
    if (::rename(encoded(from).constData(), encoded(to).constData()) != 0) {
        return false;
    }
    return syncFolder(QFileInfo(to).path());
}

bool removeEntry(const QString &path) {
    const QByteArray name = encoded(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0) {
        return errno == ENOENT;
    }
    if (!S_ISDIR(info.st_mode)) {
        return ::unlink(name.constData()) == 0 || errno == ENOENT;
    }
    DIR *dir = ::opendir(name.constData());
    if (dir == nullptr) {
        return false;
    }
    QStringList children;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray child(entry->d_name);
        if (child != "." && child != "..") {
            children.append(QFile::decodeName(child));
        }
    }
    ::closedir(dir);
    bool ok = true;
    for (const QString &child : children) {
        ok = removeEntry(path + QLatin1Char('/') + child) && ok;
    }
    return ok && (::rmdir(name.constData()) == 0 || errno == ENOENT);
}

qint64 freeSpace(const QString &folder) {
    struct statvfs info {};
    if (::statvfs(encoded(folder).constData(), &info) != 0) {
        return 0;
    }
    return qint64(info.f_bavail) * qint64(info.f_frsize);
}

bool isRegularFile(const QString &path) {
    struct stat info {};
    return ::lstat(encoded(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

bool isFolder(const QString &path) {
    struct stat info {};
    return ::lstat(encoded(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool makeFolder(const QString &path) {
    return ::mkdir(encoded(path).constData(), 0700) == 0;
}

} // namespace ExchangeFiles

} // namespace velmora
