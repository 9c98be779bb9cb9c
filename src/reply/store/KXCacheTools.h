#pragma once

#include "reply/store/ReplyGroupModel.h"
#include "reply/store/ReplyModel.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace velmora {

class SqliteDatabase;
class SqliteStatement;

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
    /// Whether the file is open, or opens now.
    [[nodiscard]] bool isOpen() const;

    /// Opens a new connection (replacing the held one), adds any missing table and makes the number-like
    /// texts of older rows searchable again. Ignored inside a transaction.
    void openReplyDB();
    /// Lets go of the file. The next call opens it again by itself. Ignored inside a transaction.
    void closeReplyDB();
    /// Closes the file, runs `replace` (which may swap the file) and opens it again, holding every other
    /// call back until it is done: the way to restore a copy, since a call between a separate close and
    /// open would open (or create) the file half-way. Answers what `replace` answered; false inside a
    /// transaction.
    bool replaceReplyDB(const std::function<bool()> &replace);

    /// Copies the database into a new file at `target` (which must not exist) through SQLite's online backup,
    /// a few pages at a time: other calls are served between the steps, and writes made meanwhile reach the
    /// copy. `between` runs after each step without holding the store; answering false cancels. False when
    /// the copy could not be completed, or the store was closed or swapped meanwhile; a failed copy may leave
    /// a partial file at `target`, which the caller removes.
    bool backupReplyDB(const QString &target, const std::function<bool()> &between = {});

    /// Runs the body, which calls this store's operations, as one transaction: all of its writes are kept
    /// when it answers true, none when it answers false, and a process killed meanwhile leaves none. Other
    /// threads wait until it ends, so the body must not wait for one of them. Bodies may nest.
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

    /// One page of at most `kPageSize` replies in row order (page 1 and below: the first). A negative group
    /// ID means every group. A non-empty search text keeps the replies whose title or text is LIKE
    /// %text%: its % and _ are wildcards, and ASCII letters match either case. Damaged rows are left out.
    /// The replies have what a list shows: their pictures come without bytes (`picturesIn` says where they
    /// are), so that a page of replies holding large pictures reads none of them.
    [[nodiscard]] QList<ReplyModel> getReplysWithGroup(const ReplyGroupModel &group, qint64 page,
                                                       const QString &searchText) const;
    /// A listed reply with its pictures' bytes read from its row, for pasting, copying or editing. A reply
    /// that has them comes back as it is; so does one whose row no longer holds those pictures (it keeps
    /// `picturesIn`, and storing it is refused).
    [[nodiscard]] ReplyModel withPictures(const ReplyModel &reply) const;
    /// The reply in the row with this id, whole; absent when there is no such row or it is damaged.
    [[nodiscard]] std::optional<ReplyModel> getReply(qint64 ID) const;
    /// Every reply of the group in row order, whole.
    [[nodiscard]] QList<ReplyModel> getAllReplysWithGroup(const ReplyGroupModel &group) const;
    /// Stores a new reply at the end of the group; a null title is stored as absent. False for a text
    /// whose runs or pictures do not fit it. The new row id is not reported: read the list again.
    bool addReplyWithTitle(const QString &title, const AttributedText &content, const QList<QUrl> &files,
                           const ReplyGroupModel &group);
    /// Rewrites the row whose id is the reply's ID from the record (a listed reply's pictures are read from
    /// its own row first). False when there is no such row, or when those pictures are no longer there.
    bool editReply(const ReplyModel &reply);
    /// Saves several replies as one transaction (a reordered range, whose IDs were rotated): all or none.
    bool editReplys(const QList<ReplyModel> &replies);
    bool deleteReply(const ReplyModel &reply);

    static constexpr qint64 kPageSize = 100;

    /// Where the store's contents stand: equal revisions mean that no write happened in between, through
    /// this store, another connection to the file, or a reopened or replaced file. Cheap (reads no page),
    /// so that a list can keep the rows it read and read again only when the revision moved.
    struct Revision {
        quint64 generation = 0;
        qint64 changes = 0;
        qint64 dataVersion = 0;
        friend bool operator==(const Revision &, const Revision &) = default;
    };
    [[nodiscard]] Revision revision() const;

private:
    SqliteDatabase *connection() const;
    void openLocked() const;
    /// Runs `work` on the open connection, one call at a time; `fallback` when the file cannot be opened.
    template <typename Result, typename Work> Result withConnection(Result fallback, Work &&work) const;
    static QList<ReplyModel> replies(SqliteStatement &select);

    QString m_path;
    // The serial queue: every call holds it; recursive so that a transaction body can call operations.
    mutable std::recursive_mutex m_queue;
    mutable std::unique_ptr<SqliteDatabase> m_db;
    // Counts the connections opened and closed, so that a backup notices its source went away between steps.
    mutable quint64 m_generation = 0;
};

} // namespace velmora
