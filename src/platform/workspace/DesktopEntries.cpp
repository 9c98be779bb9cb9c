#include "platform/workspace/DesktopEntries.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSet>

namespace velmora {

namespace {

QString startupClassOf(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    bool inMain = false;
    // Entries are small; a damaged one is read no further than its main group.
    while (!file.atEnd()) {
        const QByteArray line = file.readLine(4096).trimmed();
        if (line.startsWith('[')) {
            if (inMain) {
                break;
            }
            inMain = line == "[Desktop Entry]";
        } else if (inMain && line.startsWith("StartupWMClass")) {
            const qsizetype equals = line.indexOf('=');
            if (equals > 0 && line.left(equals).trimmed() == "StartupWMClass") {
                return QString::fromUtf8(line.mid(equals + 1).trimmed());
            }
        }
    }
    return {};
}

} // namespace

QStringList xdgDataFolders() {
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty()) {
        home = QDir::homePath() + QStringLiteral("/.local/share");
    }
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty()) {
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    }
    return QStringList{home} + dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

QList<DesktopEntry> installedDesktopEntries(const QStringList &dataFolders) {
    QList<DesktopEntry> entries;
    QSet<QString> seen;
    for (const QString &folder : dataFolders) {
        const QString root = folder + QStringLiteral("/applications/");
        QDirIterator files(root, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QString id = path.mid(root.size());
            id.chop(int(sizeof ".desktop") - 1);
            id.replace(QLatin1Char('/'), QLatin1Char('-'));
            if (!seen.contains(id)) {
                seen.insert(id);
                entries.append({id, startupClassOf(path)});
            }
        }
    }
    return entries;
}

QString desktopIdFor(const QList<DesktopEntry> &entries, const QString &gtkApplicationId,
                     const QString &wmInstance, const QString &wmClass) {
    if (!gtkApplicationId.isEmpty()) {
        for (const DesktopEntry &entry : entries) {
            if (entry.id == gtkApplicationId) {
                return entry.id;
            }
        }
    }
    // The declared class first, for every entry; only then ids that merely look like the class.
    const auto match = [&](auto &&matches) -> QString {
        for (const QString &name : {wmClass, wmInstance}) {
            for (const DesktopEntry &entry : entries) {
                if (!name.isEmpty() && matches(entry, name)) {
                    return entry.id;
                }
            }
        }
        return {};
    };
    if (QString id = match([](const DesktopEntry &e, const QString &n) { return e.startupWMClass == n; });
        !id.isEmpty()) {
        return id;
    }
    return match(
        [](const DesktopEntry &e, const QString &n) { return e.id.compare(n, Qt::CaseInsensitive) == 0; });
}

} // namespace velmora
