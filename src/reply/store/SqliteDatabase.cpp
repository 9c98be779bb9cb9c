#include "reply/store/SqliteDatabase.h"

#include <QFile>

#include <sqlite3.h>

namespace velmora {

namespace {

// Another process that holds the file (a second copy of the program, a test's child) gets this long to let
// go.
constexpr int kBusyTimeoutMs = 5000;

} // namespace

SqliteDatabase::SqliteDatabase(const QString &path) {
    const QByteArray name = QFile::encodeName(path);
    if (sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        return;
    }
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    SqliteStatement encoding = prepare("pragma encoding");
    if (encoding.next()) {
        const QString value = encoding.text(0).value_or(QString());
        if (value == QLatin1String("UTF-16le")) {
            m_encoding = SqliteStatement::Encoding::Utf16le;
        } else if (value == QLatin1String("UTF-16be")) {
            m_encoding = SqliteStatement::Encoding::Utf16be;
        }
    }
}

SqliteDatabase::~SqliteDatabase() {
    // A body that is still running cannot commit any more; SQLite rolls back what it left.
    sqlite3_close_v2(m_db);
}

bool SqliteDatabase::exec(const char *sql) {
    return m_db != nullptr && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqliteStatement SqliteDatabase::prepare(const char *sql) const {
    return SqliteStatement(m_db, sql, m_encoding);
}

qint64 SqliteDatabase::lastInsertRowId() const {
    return m_db == nullptr ? 0 : sqlite3_last_insert_rowid(m_db);
}

qint64 SqliteDatabase::changes() const {
    return m_db == nullptr ? 0 : sqlite3_changes64(m_db);
}

qint64 SqliteDatabase::totalChanges() const {
    return m_db == nullptr ? 0 : sqlite3_total_changes64(m_db);
}

qint64 SqliteDatabase::dataVersion() const {
    if (m_db == nullptr) {
        return 0;
    }
    SqliteStatement pragma = prepare("PRAGMA data_version");
    return pragma.next() ? pragma.integer(0) : -1;
}

bool SqliteDatabase::transaction(const std::function<bool()> &body) {
    const bool outermost = m_depth == 0;
    // IMMEDIATE takes the write lock at once, so two writers never deadlock half-way.
    if (!exec(outermost ? "begin immediate" : "savepoint nested")) {
        return false;
    }
    // Undoes the body's work on every way out but a successful commit, a thrown exception included.
    struct Scope {
        SqliteDatabase &db;
        bool outermost;
        bool settled = false;
        ~Scope() {
            --db.m_depth;
            if (!settled) {
                db.exec(outermost ? "rollback" : "rollback to nested; release nested");
            }
        }
    } scope{*this, outermost};
    ++m_depth;
    bool ok = body();
    // A failed statement may have made SQLite end the transaction itself; later statements then committed
    // one by one, and the whole can no longer be kept as one.
    ok = ok && sqlite3_get_autocommit(m_db) == 0;
    ok = ok && exec(outermost ? "commit" : "release nested");
    scope.settled = ok;
    return ok;
}

} // namespace velmora
