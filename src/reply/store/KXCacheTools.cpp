#include "reply/store/KXCacheTools.h"

#include "platform/core/Folders.h"
#include "reply/store/SqliteDatabase.h"

namespace velmora {

namespace {

// The schema of every stored file, old ones included; a missing table is added on open.
constexpr const char *kSchema[] = {
    "create table if not exists t_reply (id integer primary key autoincrement, groupId integer, title "
    "string, "
    "content string, data blob)",
    "create table if not exists t_group (id integer primary key autoincrement, name string, sort integer)",
};

} // namespace

KXCacheTools &KXCacheTools::share() {
    static KXCacheTools store([]() -> QString {
        const QString folder = Folders::data() + QStringLiteral("/Data");
        Folders::ensurePrivate(folder);
        return folder + QStringLiteral("/reply.sqlite");
    }());
    return store;
}

KXCacheTools::KXCacheTools(QString path) : m_path(std::move(path)) {
    openReplyDB();
}

KXCacheTools::~KXCacheTools() = default;

void KXCacheTools::openLocked() const {
    m_db.reset();
    auto db = std::make_unique<SqliteDatabase>(m_path);
    if (!db->isOpen()) {
        return;
    }
    for (const char *statement : kSchema) {
        db->exec(statement);
    }
    m_db = std::move(db);
}

SqliteDatabase *KXCacheTools::connection() const {
    if (!m_db) {
        openLocked();
    }
    return m_db.get();
}

void KXCacheTools::openReplyDB() {
    const std::lock_guard lock(m_queue);
    if (m_db && m_db->inTransaction()) {
        return;
    }
    openLocked();
}

void KXCacheTools::closeReplyDB() {
    const std::lock_guard lock(m_queue);
    if (m_db && m_db->inTransaction()) {
        return;
    }
    m_db.reset();
}

bool KXCacheTools::replaceReplyDB(const std::function<bool()> &replace) {
    const std::lock_guard lock(m_queue);
    if (m_db && m_db->inTransaction()) {
        return false;
    }
    m_db.reset();
    const bool replaced = replace();
    openLocked();
    return replaced;
}

bool KXCacheTools::transaction(const std::function<bool()> &body) {
    const std::lock_guard lock(m_queue);
    SqliteDatabase *db = connection();
    return db != nullptr && db->transaction(body);
}

QList<ReplyGroupModel> KXCacheTools::getReplyGroups() const {
    const std::lock_guard lock(m_queue);
    QList<ReplyGroupModel> groups;
    SqliteDatabase *db = connection();
    if (db == nullptr) {
        return groups;
    }
    SqliteStatement select = db->prepare("select id, name, sort from t_group order by sort asc, id asc");
    while (select.next()) {
        groups.append({select.integer(0), select.text(1).value_or(QString()), select.integer(2)});
    }
    if (select.failed()) {
        groups.clear();
    }
    return groups;
}

bool KXCacheTools::addReplyGroupWithName(const QString &name) {
    if (name.isEmpty()) {
        return false;
    }
    return transaction([&] {
        SqliteStatement insert = m_db->prepare("insert into t_group (name) values (?)");
        insert.bindVerbatim(1, name);
        if (!insert.run()) {
            return false;
        }
        const qint64 id = m_db->lastInsertRowId();
        SqliteStatement update = m_db->prepare("update t_group set sort = ? where id = ?");
        update.bind(1, id);
        update.bind(2, id);
        return update.run() && m_db->changes() == 1;
    });
}

bool KXCacheTools::editReplyGroup(const ReplyGroupModel &group) {
    if (group.name.isEmpty()) {
        return false;
    }
    const std::lock_guard lock(m_queue);
    SqliteDatabase *db = connection();
    if (db == nullptr) {
        return false;
    }
    SqliteStatement update = db->prepare("update t_group set name = ?, sort = ? where id = ?");
    update.bindVerbatim(1, group.name);
    update.bind(2, group.sort);
    update.bind(3, group.ID);
    return update.run() && db->changes() == 1;
}

bool KXCacheTools::editReplyGroups(const QList<ReplyGroupModel> &groups) {
    return transaction([&] {
        for (const ReplyGroupModel &group : groups) {
            if (!editReplyGroup(group)) {
                return false;
            }
        }
        return true;
    });
}

bool KXCacheTools::deleteReplyGroup(const ReplyGroupModel &group) {
    return transaction([&] {
        SqliteStatement replies = m_db->prepare("delete from t_reply where groupId = ?");
        replies.bind(1, group.ID);
        if (!replies.run()) {
            return false;
        }
        SqliteStatement remove = m_db->prepare("delete from t_group where id = ?");
        remove.bind(1, group.ID);
        return remove.run();
    });
}

} // namespace velmora
