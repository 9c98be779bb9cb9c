#pragma once

#include "reply/exchange/ExchangeStep.h"

#include <QString>

#include <optional>

namespace velmora {

class KXCacheTools;

/// The reply database as a file that travels: copied out of the live store, checked when it comes back,
/// and put in the store's place in one step.
namespace ReplyDatabaseFile {

/// What every database file starts with.
inline constexpr char kMagic[] = "SQLite format 3";

/// Why the file cannot serve as a reply database, or nothing when it can: it is an SQLite file, intact
/// (`PRAGMA integrity_check`), holds the tables t_reply and t_group with the columns the store reads, and
/// nothing that would run on its own (triggers). The check may convert the file to the plain rollback
/// journal, so it is for a private copy, never for the original that came in.
[[nodiscard]] std::optional<QString> problem(const QString &path);

/// Copies the store's database into a new file at `target`, which is whole once this answers true and is
/// removed when it answers false.
bool copyOut(KXCacheTools &store, const QString &target, const StepHook &step = {});

/// Puts a checked copy (see problem()) in the place of the store's file: the store closes, the copy is
/// renamed over the file, and the store opens it, while every other store call waits. The copy must be on
/// the store's file system. A process killed at any moment leaves the old file or the new one, whole.
bool swapIn(KXCacheTools &store, const QString &checkedCopy, const StepHook &step = {});

} // namespace ReplyDatabaseFile

} // namespace velmora
