#include "reply/store/SqliteBackup.h"

#include "reply/store/SqliteDatabase.h"

#include <sqlite3.h>

namespace velmora {

SqliteBackup::SqliteBackup(SqliteDatabase &destination, SqliteDatabase &source) {
    if (destination.m_db != nullptr && source.m_db != nullptr) {
        m_backup = sqlite3_backup_init(destination.m_db, "main", source.m_db, "main");
    }
}

SqliteBackup::~SqliteBackup() {
    finish();
}

SqliteBackup::Step SqliteBackup::step(int pages) {
    if (m_backup == nullptr) {
        return Step::Failed;
    }
    switch (sqlite3_backup_step(m_backup, pages)) {
    case SQLITE_OK:
        return Step::More;
    case SQLITE_DONE:
        m_done = true;
        return Step::Done;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Step::Busy;
    default:
        return Step::Failed;
    }
}

bool SqliteBackup::finish() {
    if (m_backup == nullptr) {
        return false;
    }
    const bool ok = sqlite3_backup_finish(m_backup) == SQLITE_OK && m_done;
    m_backup = nullptr;
    return ok;
}

} // namespace velmora
