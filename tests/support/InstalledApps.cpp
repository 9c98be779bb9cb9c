#include "support/InstalledApps.h"

#include <QDir>
#include <QFile>

namespace velmora::test {

namespace {

void writeFile(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
    }
}

} // namespace

InstalledApps::InstalledApps()
    : m_oldDataHome(qgetenv("XDG_DATA_HOME")), m_oldDataDirs(qgetenv("XDG_DATA_DIRS")),
      m_root(qEnvironmentVariable("HOME") + QStringLiteral("/installed-apps")) {
    QDir(m_root).removeRecursively();
    QDir().mkpath(m_root + QStringLiteral("/home/applications"));
    QDir().mkpath(m_root + QStringLiteral("/system"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_root + QStringLiteral("/home")));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(m_root + QStringLiteral("/system")));
}

InstalledApps::~InstalledApps() {
    qputenv("XDG_DATA_HOME", m_oldDataHome);
    if (m_oldDataDirs.isEmpty()) {
        qunsetenv("XDG_DATA_DIRS");
    } else {
        qputenv("XDG_DATA_DIRS", m_oldDataDirs);
    }
    QDir(m_root).removeRecursively();
}

QString InstalledApps::folder() const {
    return m_root + QStringLiteral("/home/applications");
}

void InstalledApps::install(const QString &id, const QString &exec, const QStringList &lines) const {
    QByteArray entry = "[Desktop Entry]\nType=Application\nName=" + id.toUtf8() +
                       "\nExec=" + (exec.isEmpty() ? QByteArray("true") : exec.toUtf8()) + '\n';
    for (const QString &line : lines) {
        entry += line.toUtf8() + '\n';
    }
    writeFile(folder() + QLatin1Char('/') + id + QStringLiteral(".desktop"), entry);
}

void InstalledApps::uninstall(const QString &id) const {
    QFile::remove(folder() + QLatin1Char('/') + id + QStringLiteral(".desktop"));
}

InstalledApps::Recorder InstalledApps::recorder(const QString &name) const {
    const QString program = m_root + QStringLiteral("/bin/") + name;
    const QString record = m_root + QStringLiteral("/") + name + QStringLiteral(".starts");
    writeFile(program, "#!/bin/sh\necho started >> \"$1\"\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return {program + QLatin1Char(' ') + record, record};
}

int InstalledApps::Recorder::starts() const {
    QFile file(record);
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
}

} // namespace velmora::test
