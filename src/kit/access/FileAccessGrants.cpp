#include "kit/access/FileAccessGrants.h"

#include "platform/defaults/DefaultsStore.h"
#include "widgets/panels/FilePanels.h"

#include <QDir>
#include <QFileInfo>

namespace velmora {
namespace {

bool covers(const QString &granted, const QString &path) {
    return path == granted || granted == QLatin1String("/") || path.startsWith(granted + QLatin1Char('/'));
}

} // namespace

FileAccessGrants::FileAccessGrants(std::shared_ptr<DefaultsStore> defaults)
    : m_defaults(std::move(defaults)) {}

void FileAccessGrants::setPanelTexts(const QString &title, const QString &message, const QString &prompt) {
    m_title = title;
    m_message = message;
    m_prompt = prompt;
}

QString FileAccessGrants::keyFor(const QString &normalisedPath) {
    return QStringLiteral("bd_") + QUrl::fromLocalFile(normalisedPath).toString(QUrl::FullyEncoded);
}

QString FileAccessGrants::normalisedPath(const QString &path) {
    QString clean = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    // Resolve the part that exists; what follows it cannot hold a link yet.
    QString rest;
    while (!clean.isEmpty()) {
        const QString canonical = QFileInfo(clean).canonicalFilePath();
        if (!canonical.isEmpty()) {
            return rest.isEmpty() ? canonical : QDir::cleanPath(canonical + QLatin1Char('/') + rest);
        }
        const qsizetype slash = clean.lastIndexOf(QLatin1Char('/'));
        if (slash < 0 || clean == QLatin1String("/")) {
            break;
        }
        rest = rest.isEmpty() ? clean.mid(slash + 1) : clean.mid(slash + 1) + QLatin1Char('/') + rest;
        clean = slash == 0 ? QStringLiteral("/") : clean.left(slash);
    }
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

QString FileAccessGrants::nearestExisting(const QString &normalisedPath) {
    QString path = normalisedPath;
    while (!path.isEmpty() && !QFileInfo::exists(path)) {
        path = QFileInfo(path).absolutePath();
        if (path == QLatin1String("/")) {
            break;
        }
    }
    return path.isEmpty() ? QStringLiteral("/") : path;
}

std::optional<QByteArray> FileAccessGrants::bookmarkData(const QUrl &url) const {
    QString path = normalisedPath(url.toLocalFile());
    for (;;) {
        if (std::optional<QByteArray> data = m_defaults->data(keyFor(path))) {
            return data;
        }
        if (path == QLatin1String("/") || path.isEmpty()) {
            return std::nullopt;
        }
        path = QFileInfo(path).absolutePath();
    }
}

void FileAccessGrants::forget(const QUrl &url) {
    m_defaults->remove(keyFor(normalisedPath(url.toLocalFile())));
    m_defaults->synchronize();
}

bool FileAccessGrants::keep(const QString &normalisedPath) {
    const std::optional<FileBookmark> bookmark = FileBookmark::make(normalisedPath);
    if (!bookmark) {
        return false;
    }
    m_defaults->setValue(keyFor(normalisedPath), PlistValue(bookmark->data()));
    m_defaults->synchronize();
    return true;
}

bool FileAccessGrants::requestAccess(const QUrl &url, bool persist, const Block &block) {
    const QString wanted = normalisedPath(url.toLocalFile());
    if (const std::optional<QByteArray> data = bookmarkData(QUrl::fromLocalFile(wanted))) {
        const std::optional<FileBookmark> bookmark = FileBookmark::fromData(*data);
        if (bookmark) {
            const FileBookmark::Resolution resolution = bookmark->resolve();
            if (resolution.path && !resolution.stale && covers(*resolution.path, wanted)) {
                startAccess(*resolution.path);
                if (block) {
                    block(QUrl::fromLocalFile(wanted));
                }
                return true;
            }
        }
    }

    const QString start = nearestExisting(wanted);
    OpenPanelSettings settings;
    settings.title = m_title;
    settings.message = m_message;
    settings.prompt = m_prompt;
    const QFileInfo item(wanted);
    const bool file = item.exists() && !item.isDir();
    settings.directory = QUrl::fromLocalFile(file ? item.absolutePath() : start);
    settings.canChooseFiles = file;
    settings.canChooseDirectories = !file;
    const auto [response, urls] = OpenPanel::presentModal(settings);
    if (response != kPanelOK || !urls || urls->isEmpty()) {
        return false;
    }
    const QString chosen = normalisedPath(urls->first().toLocalFile());
    if (!covers(chosen, wanted)) {
        return false;
    }
    if (persist) {
        keep(chosen);
    }
    startAccess(chosen);
    if (block) {
        block(QUrl::fromLocalFile(wanted));
    }
    return true;
}

} // namespace velmora
