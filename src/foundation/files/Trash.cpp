#include "foundation/files/Trash.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::Trash {

namespace {

std::optional<dev_t> deviceOf(const QString &path) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return std::nullopt;
    }
    return info.st_dev;
}

// The top folder of the device that holds the path: the last folder above it that is on the same device.
QString topOfDevice(const QString &path) {
    const auto device = deviceOf(path);
    QString top = QFileInfo(path).absolutePath();
    while (top != QLatin1String("/")) {
        const QString parent = QFileInfo(top).absolutePath();
        if (deviceOf(parent) != device) {
            break;
        }
        top = parent;
    }
    return top;
}

bool makePrivateFolder(const QString &path) {
    if (!QDir().mkpath(path)) {
        return false;
    }
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString errnoText() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

QString homeTrash() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Trash");
}

std::optional<QString> moveItem(const QString &path, QString *error) {
    const auto fail = [error](const QString &why) -> std::optional<QString> {
        if (error != nullptr) {
            *error = why;
        }
        return std::nullopt;
    };
    const QString source = QFileInfo(path).absoluteFilePath();
    const auto sourceDevice = deviceOf(source);
    if (!sourceDevice) {
        return fail(QStringLiteral("nothing at ") + source);
    }

    // The home Trash for items of the home device, else the Trash at the top of the item's own device, so
    // that the move is a rename and never a copy.
    QString trash = homeTrash();
    QString recordedPath = source;
    QDir().mkpath(QFileInfo(trash).absolutePath());
    const auto trashDevice = deviceOf(QFileInfo(trash).absolutePath());
    if (!trashDevice || *trashDevice != *sourceDevice) {
        const QString top = topOfDevice(source);
        trash = top + QStringLiteral("/.Trash-") + QString::number(getuid());
        recordedPath = QDir(top).relativeFilePath(source);
    }
    const QString files = trash + QStringLiteral("/files");
    const QString info = trash + QStringLiteral("/info");
    if (!makePrivateFolder(trash) || !makePrivateFolder(files) || !makePrivateFolder(info)) {
        return fail(QStringLiteral("cannot make the Trash folders in ") + trash);
    }

    // Claim a name by creating its info file exclusively; a name taken by an earlier item gets a number.
    const QFileInfo item(source);
    const QString base = item.completeBaseName();
    const QString suffix = item.suffix().isEmpty() ? QString() : QLatin1Char('.') + item.suffix();
    for (int attempt = 1; attempt < 10000; ++attempt) {
        const QString name =
            attempt == 1 ? item.fileName() : base + QLatin1Char(' ') + QString::number(attempt) + suffix;
        const QString infoPath = info + QLatin1Char('/') + name + QStringLiteral(".trashinfo");
        const QString target = files + QLatin1Char('/') + name;
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            continue;
        }
        const int fd = ::open(QFile::encodeName(infoPath).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return fail(QStringLiteral("cannot write the Trash record: ") + errnoText());
        }
        const QByteArray record =
            "[Trash Info]\nPath=" + QUrl::toPercentEncoding(recordedPath, "/") + "\nDeletionDate=" +
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + "\n";
        const bool recorded = ::write(fd, record.constData(), size_t(record.size())) == record.size();
        ::close(fd);
        if (!recorded) {
            ::unlink(QFile::encodeName(infoPath).constData());
            return fail(QStringLiteral("cannot write the Trash record"));
        }
        if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0) {
            const QString why = errnoText();
            ::unlink(QFile::encodeName(infoPath).constData());
            return fail(QStringLiteral("cannot move into the Trash: ") + why);
        }
        return target;
    }
    return fail(QStringLiteral("no free name in the Trash"));
}

} // namespace velmora::Trash
