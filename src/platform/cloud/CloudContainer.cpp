#include "platform/cloud/CloudContainer.h"

#include "platform/core/Folders.h"
#include "platform/core/Services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace velmora {

CloudContainer CloudContainer::fromServices() {
    QString folder = Services::value(QStringLiteral("cloud/folder")).trimmed();
    if (folder == QLatin1String("~") || folder.startsWith(QLatin1String("~/"))) {
        folder = QDir::homePath() + folder.mid(1);
    }
    return CloudContainer(folder);
}

bool CloudContainer::chooseFolder(const QString &folder) {
    const QString user = Folders::config() + QStringLiteral("/services.conf");
    const QString inUse = Services::filePath();
    if (inUse != user && !QFile::copy(inUse, user)) {
        return false;
    }
    QSettings settings(user, QSettings::IniFormat);
    settings.setValue(QStringLiteral("cloud/folder"), folder);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

CloudContainer::CloudContainer(QString root) : m_root(std::move(root)) {}

bool CloudContainer::isAvailable() const {
    if (m_root.isEmpty() || QDir::isRelativePath(m_root)) {
        return false;
    }
    const QFileInfo info(m_root);
    return info.isDir();
}

QString CloudContainer::containerPath() const {
    return isAvailable() ? QDir::cleanPath(m_root + QStringLiteral("/Velmora")) : QString();
}

QString CloudContainer::documentsPath() const {
    const QString container = containerPath();
    if (container.isEmpty()) {
        return {};
    }
    const QString documents = container + QStringLiteral("/Documents");
    for (const QString &folder : {container, documents}) {
        const QFileInfo info(folder);
        if (info.isSymLink() || (info.exists() && !info.isDir())) {
            return {}; // something else stands there; it is not ours to replace
        }
        if (!info.exists() && !QDir().mkdir(folder)) {
            return {};
        }
    }
    return documents;
}

} // namespace velmora
