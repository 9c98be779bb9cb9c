#include "foundation/files/FileSystem.h"

#include "foundation/crypto/DiagnosticLine.h"
#include "foundation/files/Trash.h"
#include "foundation/text/StringPath.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace velmora::ext {

namespace {

void report(const QString &line) {
    writeDiagnosticLine(line.toUtf8());
}

QString urlText(const QUrl &url) {
    return url.toString(QUrl::FullyEncoded);
}

bool exists(const QString &path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

std::filesystem::path fsPath(const QString &path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

void makeDirectory(const QUrl &url) {
    std::error_code error;
    std::filesystem::create_directories(fsPath(url.toLocalFile()), error);
    if (error) {
        report(QStringLiteral("create dir '") + urlText(url) + QStringLiteral("' error: ") +
               QString::fromLocal8Bit(error.message()));
    }
}

void writeFile(const QUrl &url, const std::optional<QByteArray> &contents,
               const std::optional<FileAttributes> &attributes) {
    const QString path = url.toLocalFile();
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly) && file.write(contents.value_or(QByteArray())) >= 0;
    written = written && file.commit();
    if (written && attributes) {
        if (attributes->permissions) {
            written = QFile::setPermissions(path, *attributes->permissions);
        }
        if (attributes->modificationDate) {
            QFile touched(path);
            written = touched.open(QIODevice::ReadWrite) &&
                      touched.setFileTime(*attributes->modificationDate, QFileDevice::FileModificationTime) &&
                      written;
        }
    }
    if (!written) {
        report(QStringLiteral("create file '") + urlText(url) + QStringLiteral("' failed"));
    }
}

// Empties the place for a new item. False when the old item must stay: a failed move to the Trash would
// otherwise end with the item overwritten rather than kept.
bool clearPlace(const QUrl &url, bool moveToTrash, const QString &kind) {
    const QString path = url.toLocalFile();
    if (!exists(path)) {
        return true;
    }
    if (moveToTrash) {
        QString why;
        if (!Trash::moveItem(path, &why)) {
            report(QStringLiteral("trash ") + kind + QStringLiteral(" '") + urlText(url) +
                   QStringLiteral("' error: ") + why + QStringLiteral("; left in place"));
            return false;
        }
        return true;
    }
    std::error_code error;
    std::filesystem::remove_all(fsPath(path), error);
    if (error) {
        report(QStringLiteral("remove ") + kind + QStringLiteral(" '") + urlText(url) +
               QStringLiteral("' error: ") + QString::fromLocal8Bit(error.message()));
    }
    return true;
}

const QStringList &packageExtensions() {
    static const QStringList extensions{QStringLiteral("app"),       QStringLiteral("bundle"),
                                        QStringLiteral("framework"), QStringLiteral("plugin"),
                                        QStringLiteral("rtfd"),      QStringLiteral("pkg")};
    return extensions;
}

// The type of a file by its extension, lower-cased; absent when nothing is known of that extension.
std::optional<QMimeType> typeOfFile(const QString &path) {
    const QFileInfo info(path);
    if (!exists(path) || info.isDir()) {
        return std::nullopt;
    }
    const QString extension = pathExtension(path).toLower();
    if (extension.isEmpty()) {
        return std::nullopt;
    }
    const QMimeType type =
        QMimeDatabase().mimeTypeForFile(QStringLiteral("file.") + extension, QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault()) {
        return std::nullopt;
    }
    return type;
}

bool conforms(const QMimeType &type, const QString &name) {
    if (name.endsWith(QStringLiteral("/*"))) {
        const QString kind = name.chopped(1);
        if (type.name().startsWith(kind)) {
            return true;
        }
        for (const QString &ancestor : type.allAncestors()) {
            if (ancestor.startsWith(kind)) {
                return true;
            }
        }
        return false;
    }
    return QMimeDatabase().mimeTypeForName(name).isValid() && type.inherits(name);
}

QUrl folderUrl(const QString &path) {
    return QUrl::fromLocalFile(path);
}

QString pathOrRoot(const QString &path) {
    return path.isEmpty() || path == QLatin1String(".") ? QStringLiteral("/") : path;
}

} // namespace

void createDirectoryIfNeeded(const QUrl &url) {
    if (!url.isLocalFile() || exists(url.toLocalFile())) {
        return;
    }
    makeDirectory(url);
}

void recreateDirectory(const QUrl &url, bool moveToTrash) {
    if (!url.isLocalFile() || !clearPlace(url, moveToTrash, QStringLiteral("dir"))) {
        return;
    }
    makeDirectory(url);
}

void createFileIfNeeded(const QUrl &url, const std::optional<QByteArray> &contents,
                        const std::optional<FileAttributes> &attributes) {
    if (!url.isLocalFile() || exists(url.toLocalFile())) {
        return;
    }
    writeFile(url, contents, attributes);
}

void recreateFile(const QUrl &url, const std::optional<QByteArray> &contents,
                  const std::optional<FileAttributes> &attributes, bool moveToTrash) {
    if (!url.isLocalFile() || !clearPlace(url, moveToTrash, QStringLiteral("file"))) {
        return;
    }
    writeFile(url, contents, attributes);
}

bool IsDirectory(const QString &path) {
    return QFileInfo(path).isDir();
}
bool IsDirectory(const QUrl &url) {
    return IsDirectory(url.toLocalFile());
}

std::optional<bool> IsPackage(const QString &path) {
    const QFileInfo info(path);
    if (!exists(path)) {
        return false;
    }
    return info.isDir() && packageExtensions().contains(pathExtension(path).toLower());
}
std::optional<bool> IsPackage(const QUrl &url) {
    return IsPackage(url.toLocalFile());
}

bool IsDirectoryNotPackage(const QString &path) {
    return IsDirectory(path) && !IsPackage(path).value_or(false);
}
bool IsDirectoryNotPackage(const QUrl &url) {
    return IsDirectoryNotPackage(url.toLocalFile());
}

bool File(const QString &path, const QStringList &isType) {
    const auto type = typeOfFile(path);
    if (!type) {
        return false;
    }
    return std::any_of(isType.begin(), isType.end(),
                       [&](const QString &name) { return conforms(*type, name); });
}
bool File(const QString &path, const QString &isType) {
    return File(path, QStringList{isType});
}
bool File(const QUrl &url, const QString &isType) {
    return File(url.toLocalFile(), isType);
}
bool File(const QString &path, const QList<QMimeType> &isType) {
    QStringList names;
    for (const QMimeType &type : isType) {
        if (type.isValid()) {
            names << type.name();
        }
    }
    return File(path, names);
}
bool File(const QString &path, const QMimeType &isType) {
    return File(path, QList<QMimeType>{isType});
}
bool File(const QUrl &url, const QMimeType &isType) {
    return File(url.toLocalFile(), isType);
}

QUrl nearestExistingDirectory(const QUrl &url) {
    QString current = QDir::cleanPath(url.toLocalFile());
    if (current.isEmpty()) {
        current = QStringLiteral("/");
    }
    while (!exists(current)) {
        const QString parent = deletingLastPathComponent(current);
        if (parent == current || parent.isEmpty()) {
            break;
        }
        current = parent;
    }
    if (IsDirectory(current)) {
        return folderUrl(current);
    }
    return folderUrl(deletingLastPathComponent(current));
}

QUrl TopUrl(const QList<QUrl> &urls) {
    if (urls.isEmpty()) {
        return folderUrl(QStringLiteral("/"));
    }
    QList<QStringList> lists;
    for (const QUrl &url : urls) {
        lists << pathComponents(nearestExistingDirectory(url).toLocalFile());
    }
    const QStringList shortest = *std::min_element(
        lists.begin(), lists.end(), [](const auto &a, const auto &b) { return a.size() < b.size(); });
    QStringList kept;
    for (qsizetype i = 0; i < shortest.size(); ++i) {
        const bool shared = std::all_of(lists.begin(), lists.end(), [&](const QStringList &list) {
            return list.at(i) == shortest.at(i);
        });
        if (!shared) {
            break;
        }
        kept << shortest.at(i);
    }
    if (kept.isEmpty()) {
        return folderUrl(QStringLiteral("/"));
    }
    QString path;
    for (const QString &component : kept) {
        path = path.isEmpty() ? component : appendingPathComponent(path, component);
    }
    return folderUrl(path);
}

QString TopUrl(const QStringList &paths) {
    QList<QUrl> urls;
    for (const QString &path : paths) {
        urls << QUrl::fromLocalFile(pathOrRoot(path));
    }
    return TopUrl(urls).toLocalFile();
}

QUrl ParentUrl(const QList<QUrl> &urls) {
    QList<QUrl> parents;
    for (const QUrl &url : urls) {
        parents << QUrl::fromLocalFile(deletingLastPathComponent(url.toLocalFile()));
    }
    return TopUrl(parents);
}

QUrl ParentUrl(const QStringList &paths) {
    QList<QUrl> urls;
    for (const QString &path : paths) {
        urls << QUrl::fromLocalFile(pathOrRoot(path));
    }
    return ParentUrl(urls);
}

QIcon folderIcon() {
    return QFileIconProvider().icon(QAbstractFileIconProvider::Folder);
}

} // namespace velmora::ext
