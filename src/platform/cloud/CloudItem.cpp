#include "platform/cloud/CloudItem.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

namespace velmora {

namespace {

struct Marker {
    QString prefix;
    QString suffix;
    bool placeholder;
};

const QList<Marker> &markers() {
    static const QList<Marker> list = [] {
        QList<Marker> all;
        for (const char *prefix : {".syncthing.", "~", ".", ""}) {
            for (const char *suffix : {".part", ".partial", ".tmp"}) {
                all.append({QLatin1String(prefix), QLatin1String(suffix), false});
            }
        }
        all.append({QString(), QStringLiteral(".nextcloud"), true});
        all.append({QString(), QStringLiteral(".owncloud"), true});
        all.append({QStringLiteral("."), QStringLiteral(".icloud"), true});
        return all;
    }();
    return list;
}

struct Seen {
    bool file = false;
    bool partial = false;
    bool placeholder = false;
};

/// The item a marker file stands for, and how.
std::optional<std::pair<QString, bool>> markedItem(const QString &name) {
    for (const Marker &marker : markers()) {
        const qsizetype inner = name.size() - marker.prefix.size() - marker.suffix.size();
        if (inner > 0 && name.startsWith(marker.prefix) && name.endsWith(marker.suffix)) {
            return std::pair{name.mid(marker.prefix.size(), inner), marker.placeholder};
        }
    }
    return std::nullopt;
}

CloudItem itemOf(const QString &path, const Seen &seen) {
    CloudItem item;
    item.path = path;
    item.isDownloading = seen.partial;
    if (!seen.file) {
        item.status = CloudDownloadingStatus::NotDownloaded;
    } else if (seen.partial || seen.placeholder) {
        item.status = CloudDownloadingStatus::Downloaded;
    } else {
        item.status = CloudDownloadingStatus::Current;
    }
    return item;
}

QMap<QString, Seen> look(const QString &folder) {
    QMap<QString, Seen> seen;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        seen[name].file = true;
    }
    // What a marker stands for is an item, whether or not its own file is there yet.
    for (const QFileInfo &entry : entries) {
        if (const auto marked = markedItem(entry.fileName())) {
            Seen &item = seen[marked->first];
            (marked->second ? item.placeholder : item.partial) = true;
            seen.remove(entry.fileName());
        }
    }
    return seen;
}

} // namespace

namespace CloudItems {

QList<CloudItem> list(const QString &folder) {
    QList<CloudItem> items;
    const QMap<QString, Seen> seen = look(folder);
    for (auto it = seen.begin(); it != seen.end(); ++it) {
        items.append(itemOf(folder + QLatin1Char('/') + it.key(), it.value()));
    }
    return items;
}

std::optional<CloudDownloadingStatus> downloadingStatus(const QString &path) {
    const QFileInfo info(path);
    const QMap<QString, Seen> seen = look(info.path());
    const auto found = seen.find(info.fileName());
    if (found == seen.end()) {
        return std::nullopt;
    }
    return itemOf(path, found.value()).status;
}

bool startDownloading(const QString &) {
    return false;
}

} // namespace CloudItems

} // namespace velmora
