#include "reply/store/KXCacheTools.h"

#include "platform/core/Folders.h"
#include "reply/store/SqliteBackup.h"
#include "reply/store/SqliteDatabase.h"

#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <limits>
#include <string>

namespace velmora {

namespace {

// The schema of every stored file, old ones included; a missing table is added on open.
constexpr const char *kSchema[] = {
    "create table if not exists t_reply (id integer primary key autoincrement, groupId integer, "
    "title string, content string, data blob)",
    "create table if not exists t_group (id integer primary key autoincrement, name string, sort integer)",
    // What a list shows of a reply with pictures: its archive without the picture bytes, which stay in
    // t_reply. `dataSize` is the length of the t_reply archive it was made from; any other length means the
    // row was rewritten since (by an older version, say) and the list reads t_reply instead.
    "create table if not exists t_reply_row (id integer primary key, dataSize integer, data blob)",
};

// Rows with pictures (U+FFFC in the stored text) whose list form is missing or stale. Reads no archive.
constexpr const char *kRowsWithoutListForm =
    "select r.id, r.data from t_reply r left join t_reply_row b on b.id = r.id "
    "where instr(cast(r.content as text), char(65532)) > 0 and b.dataSize is not length(r.data)";

// The columns a list reads: the id, the list form when it is current (else the whole archive) and whether it
// was. length() reads only the row's header, and the CASE reads t_reply's archive only in its else branch,
// so a reply whose pictures are megabytes is listed from a few hundred bytes.
const std::string kListColumns =
    "select r.id, case when b.dataSize = length(r.data) then b.data else r.data end, "
    "b.dataSize = length(r.data) from t_reply r left join t_reply_row b on b.id = r.id ";

// Before texts were stored verbatim, SQLite turned number-like titles and texts into numbers ("0012" into
// 12), and a search no longer found them. The archive still holds them as typed.
constexpr const char *kConvertedTexts =
    "select id, data from t_reply where typeof(title) in ('integer', 'real') "
    "or typeof(content) in ('integer', 'real')";

void writeTexts(SqliteDatabase &db, qint64 id, const ReplyModel &reply) {
    SqliteStatement update = db.prepare("update t_reply set title = ?, content = ? where id = ?");
    update.bindVerbatim(1, reply.title);
    update.bindVerbatim(2, reply.content.plainText());
    update.bind(3, id);
    update.run();
}

/// The reply as a list shows it: every picture in its place and with its name, without its bytes.
QByteArray listFormOf(const ReplyModel &reply) {
    ReplyModel shown = reply;
    QList<TextPicture> pictures = reply.content.pictures();
    for (TextPicture &picture : pictures) {
        picture.bytes.clear();
    }
    shown.content.setPictures(pictures);
    shown.picturesIn.reset();
    return shown.archived().value_or(QByteArray());
}

/// Writes, replaces or drops the list form of row `id`, whose archive is `archive`.
bool writeListForm(SqliteDatabase &db, qint64 id, const ReplyModel &reply, const QByteArray &archive) {
    if (reply.content.pictures().isEmpty()) {
        SqliteStatement remove = db.prepare("delete from t_reply_row where id = ?");
        remove.bind(1, id);
        return remove.run();
    }
    SqliteStatement write =
        db.prepare("insert or replace into t_reply_row (id, dataSize, data) values (?, ?, ?)");
    write.bind(1, id);
    write.bind(2, qint64(archive.size()));
    write.bind(3, listFormOf(reply));
    return write.run();
}

/// Rows written before list forms existed, or rewritten without them, get theirs once.
void addMissingListForms(SqliteDatabase &db) {
    QList<std::pair<qint64, QByteArray>> found;
    SqliteStatement select = db.prepare(kRowsWithoutListForm);
    while (select.next()) {
        found.append({select.integer(0), select.blob(1).value_or(QByteArray())});
    }
    if (found.isEmpty()) {
        return;
    }
    db.transaction([&] {
        for (const auto &[id, archive] : found) {
            if (const std::optional<ReplyModel> reply = ReplyModel::unarchive(archive)) {
                writeListForm(db, id, *reply, archive);
            }
        }
        return true;
    });
}

void repairConvertedTexts(SqliteDatabase &db) {
    QList<std::pair<qint64, ReplyModel>> found;
    SqliteStatement select = db.prepare(kConvertedTexts);
    while (select.next()) {
        if (std::optional<ReplyModel> reply = ReplyModel::unarchive(select.blob(1).value_or(QByteArray()))) {
            found.append({select.integer(0), std::move(*reply)});
        }
    }
    if (found.isEmpty()) {
        return;
    }
    db.transaction([&] {
        for (const auto &[id, reply] : found) {
            writeTexts(db, id, reply);
        }
        return true;
    });
}

// Binds the columns that insert and update write, in this order: groupId, title, content, data.
void bindReply(SqliteStatement &statement, const ReplyModel &reply, const QByteArray &archive) {
    statement.bind(1, reply.groupId);
    statement.bindVerbatim(2, reply.title);
    statement.bindVerbatim(3, reply.content.plainText());
    statement.bind(4, archive);
}

// Clamps the page as the lists expect and answers the first row, or nothing past the last possible page.
std::optional<qint64> pageOffset(qint64 page) {
    page = std::max<qint64>(page, 1);
    if (page > std::numeric_limits<qint64>::max() / KXCacheTools::kPageSize) {
        return std::nullopt;
    }
    return (page - 1) * KXCacheTools::kPageSize;
}

} // namespace

template <typename Result, typename Work>
Result KXCacheTools::withConnection(Result fallback, Work &&work) const {
    const std::lock_guard lock(m_queue);
    SqliteDatabase *db = connection();
    return db == nullptr ? fallback : work(*db);
}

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
    ++m_generation;
    m_db.reset();
    auto db = std::make_unique<SqliteDatabase>(m_path);
    if (!db->isOpen()) {
        return;
    }
    for (const char *statement : kSchema) {
        db->exec(statement);
    }
    repairConvertedTexts(*db);
    addMissingListForms(*db);
    m_db = std::move(db);
}

SqliteDatabase *KXCacheTools::connection() const {
    if (!m_db) {
        openLocked();
    }
    return m_db.get();
}

bool KXCacheTools::isOpen() const {
    return withConnection(false, [](SqliteDatabase &) { return true; });
}

KXCacheTools::Revision KXCacheTools::revision() const {
    const std::lock_guard lock(m_queue);
    SqliteDatabase *db = connection();
    return db == nullptr ? Revision{m_generation, -1, -1}
                         : Revision{m_generation, db->totalChanges(), db->dataVersion()};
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
    ++m_generation;
    m_db.reset();
}

bool KXCacheTools::replaceReplyDB(const std::function<bool()> &replace) {
    const std::lock_guard lock(m_queue);
    if (m_db && m_db->inTransaction()) {
        return false;
    }
    ++m_generation;
    m_db.reset();
    const bool replaced = replace();
    openLocked();
    return replaced;
}

bool KXCacheTools::backupReplyDB(const QString &target, const std::function<bool()> &between) {
    // About 1 MiB of 4 KiB pages: a step keeps other callers waiting for a few milliseconds at most.
    constexpr int kPagesPerStep = 256;
    // Another process writing the file: give it this many turns before giving up.
    constexpr int kBusyTurns = 200;
    if (QFileInfo::exists(target)) {
        return false;
    }
    SqliteDatabase destination(target);
    if (!destination.isOpen()) {
        return false;
    }
    std::unique_ptr<SqliteBackup> backup;
    quint64 generation = 0;
    int busyTurns = 0;
    for (;;) {
        bool busy = false;
        {
            const std::lock_guard lock(m_queue);
            if (!backup) {
                SqliteDatabase *source = connection();
                if (source == nullptr || source->inTransaction()) {
                    return false;
                }
                backup = std::make_unique<SqliteBackup>(destination, *source);
                generation = m_generation;
                if (!backup->isValid()) {
                    return false;
                }
            } else if (generation != m_generation) {
                backup.reset(); // the source connection is gone; SQLite kept it until now
                return false;
            }
            switch (backup->step(kPagesPerStep)) {
            case SqliteBackup::Step::Done:
                return backup->finish();
            case SqliteBackup::Step::Failed:
                backup.reset();
                return false;
            case SqliteBackup::Step::Busy:
                if (++busyTurns > kBusyTurns) {
                    backup.reset();
                    return false;
                }
                busy = true;
                break;
            case SqliteBackup::Step::More:
                break;
            }
        }
        if (busy) {
            QThread::msleep(25);
        }
        if (between && !between()) {
            const std::lock_guard lock(m_queue);
            backup.reset();
            return false;
        }
    }
}

bool KXCacheTools::transaction(const std::function<bool()> &body) {
    return withConnection(false, [&](SqliteDatabase &db) { return db.transaction(body); });
}

QList<ReplyGroupModel> KXCacheTools::getReplyGroups() const {
    return withConnection(QList<ReplyGroupModel>(), [](SqliteDatabase &db) {
        QList<ReplyGroupModel> groups;
        SqliteStatement select = db.prepare("select id, name, sort from t_group order by sort asc, id asc");
        while (select.next()) {
            groups.append({select.integer(0), select.text(1).value_or(QString()), select.integer(2)});
        }
        return select.failed() ? QList<ReplyGroupModel>() : groups;
    });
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
    return withConnection(false, [&](SqliteDatabase &db) {
        SqliteStatement update = db.prepare("update t_group set name = ?, sort = ? where id = ?");
        update.bindVerbatim(1, group.name);
        update.bind(2, group.sort);
        update.bind(3, group.ID);
        return update.run() && db.changes() == 1;
    });
}

bool KXCacheTools::editReplyGroups(const QList<ReplyGroupModel> &groups) {
    return transaction([&] {
        return std::all_of(groups.begin(), groups.end(),
                           [this](const ReplyGroupModel &group) { return editReplyGroup(group); });
    });
}

bool KXCacheTools::deleteReplyGroup(const ReplyGroupModel &group) {
    return transaction([&] {
        SqliteStatement rows =
            m_db->prepare("delete from t_reply_row where id in (select id from t_reply where groupId = ?)");
        rows.bind(1, group.ID);
        if (!rows.run()) {
            return false;
        }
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

QList<ReplyModel> KXCacheTools::replies(SqliteStatement &select) {
    QList<ReplyModel> found;
    while (select.next()) {
        std::optional<ReplyModel> reply = ReplyModel::unarchive(select.blob(1).value_or(QByteArray()));
        if (!reply) {
            continue; // a damaged row: its neighbours are still listed
        }
        // The ID inside an archive is not trusted: a row is what its id says.
        reply->ID = select.integer(0);
        if (select.integer(2) != 0 && !reply->content.pictures().isEmpty()) {
            reply->picturesIn = reply->ID;
        }
        found.append(std::move(*reply));
    }
    return select.failed() ? QList<ReplyModel>() : found;
}

QList<ReplyModel> KXCacheTools::getReplysWithGroup(const ReplyGroupModel &group, qint64 page,
                                                   const QString &searchText) const {
    const std::optional<qint64> offset = pageOffset(page);
    if (!offset) {
        return {};
    }
    return withConnection(QList<ReplyModel>(), [&](SqliteDatabase &db) {
        const bool everyGroup = group.ID < 0;
        const bool search = !searchText.isEmpty();
        // Old files hold texts as TEXT or as numbers, new ones as BLOBs (which LIKE never matches): CAST
        // reads each of them as text.
        static const std::string kSelect[2][2] = {
            {kListColumns + "where r.groupId = ? order by r.id limit ? offset ?",
             kListColumns + "where r.groupId = ? and (cast(r.title as text) like ? or "
                            "cast(r.content as text) like ?) order by r.id limit ? offset ?"},
            {kListColumns + "order by r.id limit ? offset ?",
             kListColumns + "where cast(r.title as text) like ? or cast(r.content as text) like ? "
                            "order by r.id limit ? offset ?"},
        };
        SqliteStatement select = db.prepare(kSelect[everyGroup ? 1 : 0][search ? 1 : 0].c_str());
        int index = 1;
        if (!everyGroup) {
            select.bind(index++, group.ID);
        }
        if (search) {
            const QString pattern = QLatin1Char('%') + searchText + QLatin1Char('%');
            select.bindText(index++, pattern);
            select.bindText(index++, pattern);
        }
        select.bind(index++, kPageSize);
        select.bind(index, *offset);
        return replies(select);
    });
}

std::optional<ReplyModel> KXCacheTools::getReply(qint64 ID) const {
    const QList<ReplyModel> found = withConnection(QList<ReplyModel>(), [&](SqliteDatabase &db) {
        SqliteStatement select = db.prepare("select id, data, 0 from t_reply where id = ?");
        select.bind(1, ID);
        return replies(select);
    });
    return found.isEmpty() ? std::nullopt : std::optional<ReplyModel>(found.first());
}

QList<ReplyModel> KXCacheTools::getAllReplysWithGroup(const ReplyGroupModel &group) const {
    return withConnection(QList<ReplyModel>(), [&](SqliteDatabase &db) {
        SqliteStatement select = db.prepare("select id, data, 0 from t_reply where groupId = ? order by id");
        select.bind(1, group.ID);
        return replies(select);
    });
}

bool KXCacheTools::addReplyWithTitle(const QString &title, const AttributedText &content,
                                     const QList<QUrl> &files, const ReplyGroupModel &group) {
    ReplyModel reply;
    reply.groupId = group.ID;
    if (!title.isNull()) {
        reply.title = title;
    }
    reply.content = content;
    reply.files = files;
    const std::optional<QByteArray> archive = reply.archived();
    return archive && transaction([&] {
               SqliteStatement insert =
                   m_db->prepare("insert into t_reply (groupId, title, content, data) values (?, ?, ?, ?)");
               bindReply(insert, reply, *archive);
               return insert.run() && writeListForm(*m_db, m_db->lastInsertRowId(), reply, *archive);
           });
}

ReplyModel KXCacheTools::withPictures(const ReplyModel &reply) const {
    if (!reply.picturesIn) {
        return reply;
    }
    const std::optional<ReplyModel> stored = getReply(*reply.picturesIn);
    if (!stored || stored->content.plainText() != reply.content.plainText() ||
        stored->content.pictures().size() != reply.content.pictures().size()) {
        return reply;
    }
    QList<TextPicture> pictures = reply.content.pictures();
    for (qsizetype n = 0; n < pictures.size(); ++n) {
        const TextPicture &held = stored->content.pictures().at(n);
        if (held.position != pictures[n].position || held.fileName != pictures[n].fileName) {
            return reply;
        }
        pictures[n].bytes = held.bytes;
    }
    ReplyModel whole = reply;
    whole.content.setPictures(pictures);
    whole.picturesIn.reset();
    return whole;
}

bool KXCacheTools::editReply(const ReplyModel &reply) {
    // A listed reply brings its pictures from its row first; one that cannot is refused, not stored bare.
    const ReplyModel whole = withPictures(reply);
    const std::optional<QByteArray> archive = whole.archived();
    return archive && transaction([&] {
               SqliteStatement update = m_db->prepare(
                   "update t_reply set groupId = ?, title = ?, content = ?, data = ? where id = ?");
               bindReply(update, whole, *archive);
               update.bind(5, whole.ID);
               return update.run() && m_db->changes() == 1 && writeListForm(*m_db, whole.ID, whole, *archive);
           });
}

bool KXCacheTools::editReplys(const QList<ReplyModel> &replies) {
    return transaction([&] {
        // A reordered range moves replies between rows: each one's pictures are read before any row is
        // rewritten.
        QList<ReplyModel> whole;
        whole.reserve(replies.size());
        for (const ReplyModel &reply : replies) {
            whole.append(withPictures(reply));
        }
        return std::all_of(whole.begin(), whole.end(),
                           [this](const ReplyModel &reply) { return editReply(reply); });
    });
}

bool KXCacheTools::deleteReply(const ReplyModel &reply) {
    return transaction([&] {
        SqliteStatement row = m_db->prepare("delete from t_reply_row where id = ?");
        row.bind(1, reply.ID);
        SqliteStatement remove = m_db->prepare("delete from t_reply where id = ?");
        remove.bind(1, reply.ID);
        return row.run() && remove.run();
    });
}

} // namespace velmora
