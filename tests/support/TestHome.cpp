#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace velmora::test {

SavedEnvironment::SavedEnvironment(std::initializer_list<const char *> names) {
    for (const char *name : names) {
        m_saved.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
    }
}

SavedEnvironment::~SavedEnvironment() {
    for (const auto &[name, value] : m_saved) {
        if (value) {
            qputenv(name, *value);
        } else {
            qunsetenv(name);
        }
    }
}

SavedFiles::SavedFiles(const QStringList &paths) {
    for (const QString &path : paths) {
        Saved saved{path, std::nullopt, QFile::permissions(path), QFileInfo(path).symLinkTarget()};
        QFile file(path);
        if (saved.link.isEmpty() && file.open(QIODevice::ReadOnly)) {
            saved.bytes = file.readAll();
        }
        m_saved.append(saved);
    }
}

SavedFiles::~SavedFiles() {
    for (const Saved &saved : m_saved) {
        QFile::remove(saved.path);
        if (!saved.link.isEmpty()) {
            QFile::link(saved.link, saved.path);
        } else if (saved.bytes) {
            QDir().mkpath(QFileInfo(saved.path).absolutePath());
            QFile file(saved.path);
            if (file.open(QIODevice::WriteOnly)) {
                file.write(*saved.bytes);
                file.setPermissions(saved.permissions);
            }
        }
    }
}

TestHome::TestHome()
    : m_saved({"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR",
               "XDG_CONFIG_DIRS"}),
      m_dir(QDir::tempPath() + QStringLiteral("/velmora-test-XXXXXX")) {
    const QString root = m_dir.path();
    for (const char *sub : {"config", "data", "cache", "runtime", "home"}) {
        QDir().mkpath(root + QLatin1Char('/') + QLatin1String(sub));
    }
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(root + QStringLiteral("/etc")));
}

QString freshFolder(const QString &name) {
    const QString path = qEnvironmentVariable("HOME") + QStringLiteral("/") + name;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

} // namespace velmora::test
