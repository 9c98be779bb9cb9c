#include "kit/access/FileBookmark.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {
namespace {

struct Identity {
    quint64 device = 0;
    quint64 inode = 0;
    /// The file system's generation of the inode, 0 where it keeps none: a freed inode number comes back for
    /// the next new file, often at once, and only this tells the two apart.
    quint64 generation = 0;
};

std::optional<Identity> identity(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0) {
        return std::nullopt;
    }
    Identity found{static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino), 0};
    // Only files and folders are opened, without waiting and without following a link put in meanwhile.
    if (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)) {
        const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
        if (fd >= 0) {
            unsigned int generation = 0;
            struct stat opened {};
            if (::fstat(fd, &opened) == 0 && opened.st_ino == info.st_ino &&
                ::ioctl(fd, FS_IOC_GETVERSION, &generation) == 0) {
                found.generation = generation;
            }
            ::close(fd);
        }
    }
    return found;
}

} // namespace

std::optional<FileBookmark> FileBookmark::make(const QString &canonicalPath) {
    const auto found = identity(canonicalPath);
    if (canonicalPath.isEmpty() || !found) {
        return std::nullopt;
    }
    return FileBookmark{canonicalPath, found->device, found->inode, found->generation};
}

std::optional<FileBookmark> FileBookmark::fromData(const QByteArray &data) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    const QString path = object.value(QStringLiteral("path")).toString();
    // Numbers of 64 bits go as text: a JSON number is a double.
    bool deviceOk = false;
    bool inodeOk = false;
    const quint64 device = object.value(QStringLiteral("device")).toString().toULongLong(&deviceOk);
    const quint64 inode = object.value(QStringLiteral("inode")).toString().toULongLong(&inodeOk);
    if (!path.startsWith(QLatin1Char('/')) || !deviceOk || !inodeOk) {
        return std::nullopt;
    }
    // Bookmarks made before generations were kept have none, and are checked by their inode alone.
    const quint64 generation = object.value(QStringLiteral("generation")).toString().toULongLong();
    return FileBookmark{path, device, inode, generation};
}

QByteArray FileBookmark::data() const {
    QJsonObject object{{QStringLiteral("path"), path},
                       {QStringLiteral("device"), QString::number(device)},
                       {QStringLiteral("inode"), QString::number(inode)}};
    if (generation != 0) {
        object.insert(QStringLiteral("generation"), QString::number(generation));
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

FileBookmark::Resolution FileBookmark::resolve() const {
    const auto found = identity(path);
    if (!found) {
        return {};
    }
    const bool otherGeneration = generation != 0 && found->generation != 0 && found->generation != generation;
    return {path, found->device != device || found->inode != inode || otherGeneration};
}

} // namespace velmora
