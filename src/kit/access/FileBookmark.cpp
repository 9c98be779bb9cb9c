#include "kit/access/FileBookmark.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/stat.h>

namespace velmora {
namespace {

std::optional<std::pair<quint64, quint64>> identity(const QString &path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) {
        return std::nullopt;
    }
    return std::pair{static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino)};
}

} // namespace

std::optional<FileBookmark> FileBookmark::make(const QString &canonicalPath) {
    const auto found = identity(canonicalPath);
    if (canonicalPath.isEmpty() || !found) {
        return std::nullopt;
    }
    return FileBookmark{canonicalPath, found->first, found->second};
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
    return FileBookmark{path, device, inode};
}

QByteArray FileBookmark::data() const {
    return QJsonDocument(QJsonObject{{QStringLiteral("path"), path},
                                     {QStringLiteral("device"), QString::number(device)},
                                     {QStringLiteral("inode"), QString::number(inode)}})
        .toJson(QJsonDocument::Compact);
}

FileBookmark::Resolution FileBookmark::resolve() const {
    const auto found = identity(path);
    if (!found) {
        return {};
    }
    return {path, found->first != device || found->second != inode};
}

} // namespace velmora
