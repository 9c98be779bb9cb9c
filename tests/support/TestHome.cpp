#include "support/TestHome.h"

#include <QDir>

namespace velmora::test {

TestHome::TestHome()
    : m_dir(QDir::tempPath() + QStringLiteral("/velmora-test-XXXXXX")), m_oldHome(qgetenv("HOME")) {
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

TestHome::~TestHome() {
    qputenv("HOME", m_oldHome);
}

QString freshFolder(const QString &name) {
    const QString path = qEnvironmentVariable("HOME") + QStringLiteral("/") + name;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

} // namespace velmora::test
