#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace velmora {

/// Crash reports: a fatal signal (a crash, an abort) leaves a small text file, and the next start sends it.
/// A report holds the signal, the time, the version and the stack as module offsets; nothing of the user's.
namespace CrashReports {

/// The folder where reports wait to be sent: "crashes" in the cache folder.
[[nodiscard]] QString defaultFolder();

/// Arranges that a fatal signal in this process writes one report into the folder (made if missing). The
/// handler only calls async-signal-safe functions, then lets the signal take its course. Calling it again
/// moves later reports to another folder. False when the folder cannot be made.
bool install(const QString &folder);

/// The report files in the folder, oldest first (their names begin with the time).
[[nodiscard]] QStringList pending(const QString &folder);

/// Deletes all but the newest `keep` reports, so that a program that keeps crashing fills no disk.
void trim(const QString &folder, qsizetype keep);

/// A report file as it is sent: signal, time (ISO 8601, UTC), version, build and frames, each frame with its
/// module named without its folder. Absent for a file that is not a report.
[[nodiscard]] std::optional<QJsonObject> read(const QString &path);

} // namespace CrashReports

} // namespace velmora
