#include "platform/core/Folders.h"

#include "platform/core/BundleInfo.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <unistd.h>

namespace velmora::Folders {

namespace {

QString xdg(const char *variable, const QString &fallbackBelowHome) {
    QString value = qEnvironmentVariable(variable);
    // The XDG rules ignore a relative value.
    if (value.isEmpty() || QDir::isRelativePath(value)) {
        value = QDir::homePath() + QLatin1Char('/') + fallbackBelowHome;
    }
    return QDir::cleanPath(value);
}

QString owned(const QString &base) {
    QString path = base + QLatin1Char('/') + BundleInfo::identifier();
    ensurePrivate(path);
    return path;
}

} // namespace

bool ensurePrivate(const QString &path) {
    QDir dir(path);
    if (!dir.exists() && !QDir().mkpath(path)) {
        return false;
    }
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString dataHome() {
    return xdg("XDG_DATA_HOME", QStringLiteral(".local/share"));
}
QString configHome() {
    return xdg("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString data() {
    return owned(xdg("XDG_DATA_HOME", QStringLiteral(".local/share")));
}
QString config() {
    return owned(xdg("XDG_CONFIG_HOME", QStringLiteral(".config")));
}
QString cache() {
    return owned(xdg("XDG_CACHE_HOME", QStringLiteral(".cache")));
}

QString runtime() {
    QString value = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (value.isEmpty() || QDir::isRelativePath(value) || !QDir(value).exists()) {
        value = QDir::tempPath() + QStringLiteral("/velmora-") + QString::number(getuid());
        ensurePrivate(value);
    }
    return QDir::cleanPath(value);
}

QString autostart() {
    return xdg("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("/autostart");
}

QStringList systemConfig() {
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty()) {
        dirs = QStringLiteral("/etc/xdg");
    }
    QStringList result;
    for (const QString &dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (!QDir::isRelativePath(dir)) {
            result << QDir::cleanPath(dir) + QLatin1Char('/') + BundleInfo::identifier();
        }
    }
    return result;
}

QString desktopOrHome() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && desktop != QDir::homePath() && QDir(desktop).exists()) {
        return desktop;
    }
    return QDir::homePath();
}

} // namespace velmora::Folders
