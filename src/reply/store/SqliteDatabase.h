#pragma once

#include "reply/store/SqliteStatement.h"

#include <QString>

#include <functional>

struct sqlite3;

namespace velmora {

/// One SQLite connection, closed when it goes. Not thread-safe by itself: its owner serialises the calls.
class SqliteDatabase {
public:
    /// Opens the file for reading and writing, creating it when missing (never its folder). When that fails
    /// the object holds no connection: every statement is invalid and fails.
    explicit SqliteDatabase(const QString &path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase &) = delete;
    SqliteDatabase &operator=(const SqliteDatabase &) = delete;

    [[nodiscard]] bool isOpen() const { return m_db != nullptr; }

    /// Runs SQL without parameters (schema, pragmas); true when every statement in it succeeded.
    bool exec(const char *sql);
    [[nodiscard]] SqliteStatement prepare(const char *sql) const;

    [[nodiscard]] qint64 lastInsertRowId() const;
    /// Rows changed by the last INSERT, UPDATE or DELETE.
    [[nodiscard]] qint64 changes() const;
    /// Rows changed through this connection since it opened, and the file's version as other connections
    /// leave it (PRAGMA data_version): together they move whenever what a read returns may have changed.
    [[nodiscard]] qint64 totalChanges() const;
    [[nodiscard]] qint64 dataVersion() const;

    /// Runs the body as one transaction: kept when it answers true, rolled back when it answers false or
    /// throws. Bodies may nest (savepoints); then only the outermost one commits, and an inner rollback
    /// undoes the inner body alone.
    bool transaction(const std::function<bool()> &body);
    /// True while a `transaction` body runs.
    [[nodiscard]] bool inTransaction() const { return m_depth > 0; }

private:
    friend class SqliteBackup;

    sqlite3 *m_db = nullptr;
    SqliteStatement::Encoding m_encoding = SqliteStatement::Encoding::Utf8;
    int m_depth = 0;
};

} // namespace velmora
