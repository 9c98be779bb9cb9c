#pragma once

#include "reply/store/ReplyGroupModel.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>

namespace velmora {

class SqliteDatabase;

/// The replies and groups of one SQLite file. Safe to call from any thread: calls run one at a time.
///
/// Writes answer whether they took effect; reads answer an empty list on any failure. Texts are stored so
/// that the columns' numeric affinity cannot turn "007" into 7, and searches read every stored form as text.
class KXCacheTools {
public:
    /// The program's store on `$XDG_DATA_HOME/<bundle id>/Data/reply.sqlite`; makes the folder on first use.
    static KXCacheTools &share();
    /// A store on this file, opened at once (the folder must exist).
    explicit KXCacheTools(QString path);
    ~KXCacheTools();
    KXCacheTools(const KXCacheTools &) = delete;
    KXCacheTools &operator=(const KXCacheTools &) = delete;

    [[nodiscard]] QString path() const { return m_path; }

    /// Opens a new connection (replacing the held one) and adds any missing table. Ignored inside a
    /// transaction.
    void openReplyDB();
    /// Lets go of the file. The next call opens it again by itself. Ignored inside a transaction.
    void closeReplyDB();
    /// Closes the file, runs `replace` (which may swap the file) and opens it again, holding every other
    /// call back until it is done. Answers what `replace` answered; false inside a transaction.
    bool replaceReplyDB(const std::function<bool()> &replace);

    /// Runs the body, which calls this store's operations, as one transaction: all of its writes are kept
    /// when it answers true, none when it answers false, and a process killed meanwhile leaves none. Other
    /// threads wait until it ends. Bodies may nest.
    bool transaction(const std::function<bool()> &body);

    /// Every group, by ascending sort.
    [[nodiscard]] QList<ReplyGroupModel> getReplyGroups() const;
    /// Adds a group listed after all others. False for an empty name.
    bool addReplyGroupWithName(const QString &name);
    /// Rewrites the group's name and sort. False for an empty name or when no group has its ID.
    bool editReplyGroup(const ReplyGroupModel &group);
    /// Saves several groups as one transaction (a reordered range): all or none.
    bool editReplyGroups(const QList<ReplyGroupModel> &groups);
    /// Deletes the group together with its replies, as one transaction.
    bool deleteReplyGroup(const ReplyGroupModel &group);

private:
    SqliteDatabase *connection() const;
    void openLocked() const;

    QString m_path;
    // The serial queue: every call holds it; recursive so that a transaction body can call operations.
    mutable std::recursive_mutex m_queue;
    mutable std::unique_ptr<SqliteDatabase> m_db;
};

} // namespace velmora
