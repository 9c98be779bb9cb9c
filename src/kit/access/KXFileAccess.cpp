#include "kit/access/KXFileAccess.h"

#include "foundation/localization/Localization.h"
#include "platform/core/BundleInfo.h"
#include "platform/defaults/DefaultsStore.h"

#include <QLoggingCategory>

namespace velmora {
namespace {

Q_LOGGING_CATEGORY(lcAccess, "velmora.kit.access")

QString site(const char *operation) {
    return QStringLiteral("KXFileAccess::") + QLatin1String(operation);
}

void refused(const char *operation) {
    qCWarning(lcAccess).noquote() << site(operation) << "传入的路径不正确";
}

std::optional<QUrl> urlOfPath(const QString &path) {
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return QUrl::fromLocalFile(path);
}

} // namespace

KXFileAccess &KXFileAccess::share() {
    static KXFileAccess access(DefaultsStore::standard());
    return access;
}

KXFileAccess::KXFileAccess(std::shared_ptr<DefaultsStore> defaults) : m_fileAccess(std::move(defaults)) {
    m_fileAccess.setPanelTexts(text(QStringLiteral("File access title")),
                               text(QStringLiteral("File access message")).arg(BundleInfo::name()),
                               text(QStringLiteral("File access prompt")));
}

QString KXFileAccess::text(const QString &key) {
    return KXTableLocalizedString("KXFileAccess", key);
}

bool KXFileAccess::isAcceptedUrl(const std::optional<QUrl> &url) {
    return url && url->isLocalFile() && !url->toLocalFile().isEmpty();
}

void KXFileAccess::loadAccessWithFileUrl(const QUrl &url) {
    loadAccessWithFilePath(url.toLocalFile());
}

void KXFileAccess::loadAccessWithFilePath(const QString &path) {
    (void)checkAccessWithFilePath(path);
}

void KXFileAccess::loadAllAccessPath() {
    const QString prefix = QStringLiteral("bd_file://");
    const PlistValue::Dictionary values = m_fileAccess.defaults()->values();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const QString &key = it.key();
        const PlistValue &value = it.value();
        if (!key.startsWith(prefix) || value.type() != PlistValue::Type::Data) {
            continue;
        }
        const std::optional<FileBookmark> bookmark = FileBookmark::fromData(value.toData());
        const FileBookmark::Resolution resolution =
            bookmark ? bookmark->resolve() : FileBookmark::Resolution{};
        if (resolution.path && !resolution.stale) {
            m_fileAccess.startAccess(*resolution.path);
        }
    }
}

bool KXFileAccess::checkAccessWithFileUrl(const std::optional<QUrl> &url) {
    if (!isAcceptedUrl(url)) {
        refused("checkAccessWithFileUrl");
        return false;
    }
    const QUrl normalised = QUrl::fromLocalFile(FileAccessGrants::normalisedPath(url->toLocalFile()));
    const std::optional<QByteArray> data = m_fileAccess.bookmarkData(normalised);
    if (!data) {
        return false;
    }
    const std::optional<FileBookmark> bookmark = FileBookmark::fromData(*data);
    const FileBookmark::Resolution resolution = bookmark ? bookmark->resolve() : FileBookmark::Resolution{};
    if (!resolution.path) {
        qCWarning(lcAccess).noquote()
            << site("checkAccessWithFileUrl") << "该路径未授权:" << url->toLocalFile();
        return false;
    }
    if (resolution.stale) {
        m_fileAccess.forget(normalised);
        qCWarning(lcAccess).noquote()
            << site("checkAccessWithFileUrl") << "授权已过期：" << url->toLocalFile();
        return false;
    }
    m_fileAccess.startAccess(*resolution.path);
    return true;
}

bool KXFileAccess::checkAccessWithFilePath(const QString &path) {
    if (path.isEmpty()) {
        refused("checkAccessWithFilePath");
        return false;
    }
    return checkAccessWithFileUrl(urlOfPath(path));
}

void KXFileAccess::access(const std::optional<QUrl> &url, bool persist, const Handler &handler,
                          const char *operation) {
    if (!isAcceptedUrl(url)) {
        refused(operation);
        return;
    }
    const QString path = url->toLocalFile();
    const bool success = m_fileAccess.requestAccess(*url, persist, [operation, path](const QUrl &) {
        qCInfo(lcAccess).noquote() << site(operation) << "已获得该路径权限:" << path;
    });
    qCInfo(lcAccess).noquote() << path << "授权访问" << (success ? "成功" : "失败");
    if (handler) {
        handler(success);
    }
}

void KXFileAccess::accessFileUrl(const std::optional<QUrl> &url, bool persist, const Handler &handler) {
    access(url, persist, handler, "accessFileUrl");
}

void KXFileAccess::accessFilePath(const QString &path, const Handler &handler) {
    if (path.isEmpty()) {
        refused("accessFilePath");
        return;
    }
    access(urlOfPath(path), true, handler, "accessFilePath");
}

void KXFileAccess::accessFilePathOnce(const QString &path, const Handler &handler) {
    if (path.isEmpty()) {
        refused("accessFilePathOnce");
        return;
    }
    access(urlOfPath(path), false, handler, "accessFilePathOnce");
}

void KXFileAccess::cancelAccessFileUrl(const std::optional<QUrl> &url) {
    if (!isAcceptedUrl(url)) {
        refused("cancelAccessFileUrl");
        return;
    }
    m_fileAccess.forget(*url);
}

void KXFileAccess::cancelAccessFilePath(const QString &path) {
    if (path.isEmpty()) {
        refused("cancelAccessFilePath");
        return;
    }
    cancelAccessFileUrl(urlOfPath(path));
}

} // namespace velmora
