#pragma once

#include "reply/exchange/ExchangeOutcome.h"
#include "reply/exchange/ExchangeStep.h"
#include "reply/exchange/UserLibrary.h"

#include <QDateTime>
#include <QString>

namespace velmora {

/// The local backup archive: a zip file without extension holding "config.data" (the settings record's
/// bytes) and/or "reply.sqlite" (a copy of the reply database) at its root, and nothing else. These run on
/// the caller's thread and do file work: call them off the main thread (BackupEngine does).
namespace BackupArchive {

inline const QByteArray kConfigEntry = QByteArrayLiteral("config.data");
inline const QByteArray kDatabaseEntry = QByteArrayLiteral("reply.sqlite");

/// "Velmora_backup_" + label + time: the label is "All backup_" for both items, else "Configuration
/// backup_" or "Quick reply backup_" (localized); the time is local, "yyyy_MM_dd_HH_mm_ss".
[[nodiscard]] QString archiveName(BackupItems items, const QDateTime &now);

/// Writes the archive of the ticked items into the folder under the name: "Export Complete" with the
/// archive's path, or "Export Failed" when any ticked item could not be written, and then no archive (nor
/// any partial one) is left. A ticked settings item with no stored settings is left out; an archive that
/// would hold nothing fails.
[[nodiscard]] ExchangeOutcome exportFilesToUrl(const UserLibrary &library, const QString &folder,
                                               const QString &name, BackupItems items,
                                               const StepHook &step = {});

/// Restores the ticked items that the archive holds: only root entries named exactly "config.data" and
/// "reply.sqlite" are read, only as regular files, only within the free space, and each is checked before
/// anything is replaced; a damaged one is left as it was while the other still comes back. "Import
/// Complete" when every ticked item held came back, "Replies imported, settings unchanged" or "Settings
/// imported, replies unchanged" when one did, else "Import Failed" with the library and settings as they
/// were.
[[nodiscard]] ExchangeOutcome importFromUrl(const UserLibrary &library, const QString &file,
                                            BackupItems items, const StepHook &step = {});

} // namespace BackupArchive

} // namespace velmora
