#include "platform/core/Services.h"

#include "platform/core/Folders.h"

#include <QFile>
#include <QHostAddress>
#include <QSettings>

namespace velmora::Services {

namespace {
const QString kFileName = QStringLiteral("services.conf");
}

QString filePath() {
    const QString user = Folders::config() + QLatin1Char('/') + kFileName;
    if (QFile::exists(user)) {
        return user;
    }
    for (const QString &dir : Folders::systemConfig()) {
        const QString candidate = dir + QLatin1Char('/') + kFileName;
        if (QFile::exists(candidate)) {
            return candidate;
        }
    }
    return user;
}

QString value(const QString &key) {
    const QString path = filePath();
    if (!QFile::exists(path)) {
        return {};
    }
    QSettings settings(path, QSettings::IniFormat);
    return settings.value(key).toString().trimmed();
}

bool isAllowedAddress(const QUrl &url) {
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) {
        return true;
    }
    if (scheme != QLatin1String("http")) {
        return false;
    }
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost")) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

std::optional<QUrl> address(const QString &key) {
    const QString text = value(key);
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!isAllowedAddress(url)) {
        return std::nullopt;
    }
    return url;
}

} // namespace velmora::Services
