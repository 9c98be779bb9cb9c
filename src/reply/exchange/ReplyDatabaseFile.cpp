#include "reply/exchange/ReplyDatabaseFile.h"

#include "reply/exchange/ExchangeFiles.h"
#include "reply/store/KXCacheTools.h"
#include "reply/store/SqliteDatabase.h"

#include <QFile>
#include <QSet>

namespace velmora {

namespace ReplyDatabaseFile {

namespace {

QSet<QString> columns(SqliteDatabase &db, const char *pragma) {
    QSet<QString> names;
    SqliteStatement info = db.prepare(pragma);
    while (info.next()) {
        names.insert(info.text(1).value_or(QString()));
    }
    return names;
}

bool startsWithMagic(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    return file.read(sizeof kMagic) == QByteArray(kMagic, sizeof kMagic);
}

} // namespace

std::optional<QString> problem(const QString &path) {
    if (!ExchangeFiles::isRegularFile(path)) {
        return QStringLiteral("the database is missing");
    }
    // An empty file would pass for an empty database; anything else must say what it is at once.
    if (!startsWithMagic(path)) {
        return QStringLiteral("the file is no SQLite database");
    }
    SqliteDatabase db(path);
    if (!db.isOpen() || !db.exec("pragma trusted_schema = off")) {
        return QStringLiteral("the database cannot be opened");
    }
    SqliteStatement check = db.prepare("pragma integrity_check");
    if (!check.next() || check.text(0) != QStringLiteral("ok") || check.next()) {
        return QStringLiteral("the database is damaged");
    }
    SqliteStatement triggers = db.prepare("select count(*) from sqlite_master where type = 'trigger'");
    if (!triggers.next() || triggers.integer(0) != 0) {
        return QStringLiteral("the database holds triggers");
    }
    const QSet<QString> reply = columns(db, "pragma table_info(t_reply)");
    const QSet<QString> group = columns(db, "pragma table_info(t_group)");
    for (const char *name : {"id", "groupId", "title", "content", "data"}) {
        if (!reply.contains(QLatin1String(name))) {
            return QStringLiteral("the database has no reply table");
        }
    }
    for (const char *name : {"id", "name", "sort"}) {
        if (!group.contains(QLatin1String(name))) {
            return QStringLiteral("the database has no group table");
        }
    }
    // A file in write-ahead mode would need its side files; after this it stands alone.
    SqliteStatement mode = db.prepare("pragma journal_mode = delete");
    if (!mode.next() || mode.text(0) != QStringLiteral("delete")) {
        return QStringLiteral("the database cannot be converted");
    }
    return std::nullopt;
}

bool copyOut(KXCacheTools &store, const QString &target, const StepHook &step) {
    const bool copied = store.backupReplyDB(target, [&] {
        reachStep(step);
        return true;
    });
    if (!copied || !ExchangeFiles::syncFile(target)) {
        ExchangeFiles::removeEntry(target);
        return false;
    }
    return true;
}

bool swapIn(KXCacheTools &store, const QString &checkedCopy, const StepHook &step) {
    if (!ExchangeFiles::syncFile(checkedCopy)) {
        return false;
    }
    return store.replaceReplyDB([&] {
        reachStep(step);
        // The store is closed here, and a closed database leaves no journal behind: the rename alone
        // decides which file the next open finds.
        const bool swapped = ExchangeFiles::replace(checkedCopy, store.path());
        reachStep(step);
        return swapped;
    });
}

} // namespace ReplyDatabaseFile

} // namespace velmora
