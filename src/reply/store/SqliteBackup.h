#pragma once

struct sqlite3_backup;

namespace velmora {

class SqliteDatabase;

/// SQLite's online backup of one connection's main database into another's, a few pages per step, so that
/// the source can serve other calls between steps. Writes made meanwhile through the source connection reach
/// the copy too; a write through another connection makes the next step start over. Finished when it goes.
class SqliteBackup {
public:
    /// Both connections must outlive the backup. Invalid when SQLite refuses (a closed connection, say).
    SqliteBackup(SqliteDatabase &destination, SqliteDatabase &source);
    ~SqliteBackup();
    SqliteBackup(const SqliteBackup &) = delete;
    SqliteBackup &operator=(const SqliteBackup &) = delete;

    enum class Step { More, Busy, Done, Failed };

    [[nodiscard]] bool isValid() const { return m_backup != nullptr; }
    /// Copies up to `pages` further pages. Busy: the source was locked by another process; try again later.
    Step step(int pages);
    /// Ends the backup; true when it completed and the copy was written.
    bool finish();

private:
    sqlite3_backup *m_backup = nullptr;
    bool m_done = false;
};

} // namespace velmora
