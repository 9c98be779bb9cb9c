#include "reply/store/SqliteStatement.h"

#include <QtEndian>

#include <sqlite3.h>

#include <utility>

namespace velmora {

SqliteStatement::SqliteStatement(sqlite3 *db, const char *sql, Encoding encoding) : m_encoding(encoding) {
    if (db == nullptr || sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(m_stmt);
}

SqliteStatement::SqliteStatement(SqliteStatement &&other) noexcept
    : m_stmt(std::exchange(other.m_stmt, nullptr)), m_encoding(other.m_encoding), m_failed(other.m_failed),
      m_done(other.m_done) {}

SqliteStatement &SqliteStatement::operator=(SqliteStatement &&other) noexcept {
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_stmt = std::exchange(other.m_stmt, nullptr);
        m_encoding = other.m_encoding;
        m_failed = other.m_failed;
        m_done = other.m_done;
    }
    return *this;
}

void SqliteStatement::bind(int index, qint64 value) {
    if (m_stmt != nullptr) {
        sqlite3_bind_int64(m_stmt, index, value);
    }
}

void SqliteStatement::bind(int index, const QByteArray &bytes) {
    if (m_stmt == nullptr) {
        return;
    }
    // A null data pointer would bind NULL; an empty array must stay an empty BLOB.
    static const char empty = 0;
    const char *data = bytes.isEmpty() ? &empty : bytes.constData();
    sqlite3_bind_blob64(m_stmt, index, data, sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::bindText(int index, const std::optional<QString> &text) {
    if (m_stmt == nullptr) {
        return;
    }
    if (!text) {
        sqlite3_bind_null(m_stmt, index);
        return;
    }
    const QByteArray utf8 = text->toUtf8();
    sqlite3_bind_text64(m_stmt, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                        SQLITE_UTF8);
}

void SqliteStatement::bindVerbatim(int index, const std::optional<QString> &text) {
    if (!text) {
        bindNull(index);
        return;
    }
    if (m_encoding == Encoding::Utf8) {
        bind(index, text->toUtf8());
        return;
    }
    QByteArray bytes(text->size() * 2, Qt::Uninitialized);
    auto *out = reinterpret_cast<uchar *>(bytes.data());
    for (const QChar unit : *text) {
        if (m_encoding == Encoding::Utf16le) {
            qToLittleEndian(unit.unicode(), out);
        } else {
            qToBigEndian(unit.unicode(), out);
        }
        out += 2;
    }
    bind(index, bytes);
}

void SqliteStatement::bindNull(int index) {
    if (m_stmt != nullptr) {
        sqlite3_bind_null(m_stmt, index);
    }
}

bool SqliteStatement::next() {
    if (m_stmt == nullptr || m_failed || m_done) {
        m_failed = m_failed || m_stmt == nullptr;
        return false;
    }
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        m_done = true;
    } else {
        m_failed = true;
    }
    return false;
}

bool SqliteStatement::run() {
    while (next()) {
    }
    return !m_failed;
}

bool SqliteStatement::isNull(int column) const {
    return m_stmt == nullptr || sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

qint64 SqliteStatement::integer(int column) const {
    return m_stmt == nullptr ? 0 : sqlite3_column_int64(m_stmt, column);
}

std::optional<QString> SqliteStatement::text(int column) const {
    if (isNull(column)) {
        return std::nullopt;
    }
    // SQLite turns any storage class into UTF-8 here, reading a BLOB in the database's encoding.
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    const int size = sqlite3_column_bytes(m_stmt, column);
    return QString::fromUtf8(bytes, size);
}

std::optional<QByteArray> SqliteStatement::blob(int column) const {
    if (m_stmt == nullptr || sqlite3_column_type(m_stmt, column) != SQLITE_BLOB) {
        return std::nullopt;
    }
    const auto *bytes = static_cast<const char *>(sqlite3_column_blob(m_stmt, column));
    const int size = sqlite3_column_bytes(m_stmt, column);
    return QByteArray(bytes, size);
}

} // namespace velmora
