#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace velmora {

/// One prepared statement of a `SqliteDatabase`, finalised when it goes. Values are only ever bound, never
/// pasted into the SQL text. Parameter and column indexes count as SQLite counts them: parameters from 1,
/// columns from 0. A statement that failed to prepare is invalid: binding does nothing and `next` is false.
class SqliteStatement {
public:
    /// How the database stores text; SQLite reads a BLOB as text in this encoding.
    enum class Encoding { Utf8, Utf16le, Utf16be };

    SqliteStatement() = default;
    SqliteStatement(sqlite3 *db, const char *sql, Encoding encoding);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&other) noexcept;
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    [[nodiscard]] bool isValid() const { return m_stmt != nullptr; }

    void bind(int index, qint64 value);
    /// Bound as a BLOB: bytes are stored as they are, whatever the column's declared type.
    void bind(int index, const QByteArray &bytes);
    /// Bound as TEXT, or NULL when absent. A column of numeric affinity turns "007" bound this way into 7.
    void bindText(int index, const std::optional<QString> &text);
    /// Bound as the text's bytes in the database's encoding (a BLOB), or NULL when absent: no column affinity
    /// converts a BLOB, and SQLite reads those bytes back as the same text (`text`, CAST AS TEXT).
    void bindVerbatim(int index, const std::optional<QString> &text);
    void bindNull(int index);

    /// Steps to the next row: true while there is one. False when done or on error (see `failed`).
    bool next();
    /// Runs a statement that yields no rows (or ignores them); true when it completed.
    bool run();
    /// True once a step has failed; the statement yields no further rows.
    [[nodiscard]] bool failed() const { return m_failed; }

    [[nodiscard]] bool isNull(int column) const;
    [[nodiscard]] qint64 integer(int column) const;
    /// The column read as text whatever its storage class (a BLOB in the database's encoding, a number as its
    /// digits); absent when NULL.
    [[nodiscard]] std::optional<QString> text(int column) const;
    /// The column's bytes; absent unless the value is a BLOB.
    [[nodiscard]] std::optional<QByteArray> blob(int column) const;

private:
    sqlite3_stmt *m_stmt = nullptr;
    Encoding m_encoding = Encoding::Utf8;
    bool m_failed = false;
    bool m_done = false;
};

} // namespace velmora
