#pragma once

#include "reply/exchange/ExchangeOutcome.h"
#include "reply/exchange/ExchangeStep.h"
#include "reply/exchange/UserLibrary.h"

#include <QString>

#include <optional>

namespace velmora {

/// The copy of the user's data in the cloud container's "Documents" folder: "config.data", "reply.sqlite"
/// and "backup_date" (the upload's local time, "yyyy-MM-dd HH:mm:ss", UTF-8, no line break). These run on
/// the caller's thread and do file work: call them off the main thread (CloudSync does).
namespace CloudCopy {

inline const QString kConfigFile = QStringLiteral("config.data");
inline const QString kDatabaseFile = QStringLiteral("reply.sqlite");
inline const QString kDateFile = QStringLiteral("backup_date");

/// The text of "backup_date" in the folder; absent when the folder or the file is missing, the file is no
/// regular file, or the text is empty.
[[nodiscard]] std::optional<QString> backupDate(const QString &documents);

/// Writes the copy: each file first under a temporary name, then all put in place with "backup_date" last,
/// and only then is every other entry of the folder removed. "iCloud sync succeeded" with the date written;
/// "iCloud sync failed" when anything failed, and then the previous copy is still whole (a failure while
/// removing the other entries leaves the new copy, and says so with the date).
[[nodiscard]] ExchangeOutcome upload(const UserLibrary &library, const QString &documents,
                                     const QString &date, const StepHook &step = {});

/// Restores both parts that the copy holds, whatever the Backup page's ticks: "No backup" without a
/// "backup_date"; "iCloud sync succeeded" when every part held came back; "Replies restored, settings
/// unchanged" or "Settings restored, replies unchanged" when one did; else "iCloud sync failed". Each file
/// is copied into the import folder and checked before anything is replaced; a damaged one is left as it
/// was.
[[nodiscard]] ExchangeOutcome restore(const UserLibrary &library, const QString &documents,
                                      const StepHook &step = {});

} // namespace CloudCopy

} // namespace velmora
