#pragma once

#include <QString>

#include <optional>

namespace velmora {

/// The user at the console and the user running the program. Nothing is kept: every call asks again.
namespace User {

/// Who has the active session on the first seat, as logind records it below its run folder.
struct ConsoleUser {
    QString name;
    qint64 uid = -1;
    /// The session is the display manager's greeter: the login screen is in front.
    bool isGreeter = false;
};

/// logind's run folder; tests hand in a folder of their own.
[[nodiscard]] QString defaultRunFolder();
/// Absent when no seat has an active session.
[[nodiscard]] std::optional<ConsoleUser> consoleUser(const QString &runFolder = defaultRunFolder());

/// The console user's home folder from the user database; the running user's when the login screen is in
/// front or nobody is at the console, and the process's own home when the database has none.
[[nodiscard]] QString home(const QString &runFolder = defaultRunFolder());
/// The part of home() after its last "/" (empty for a home ending in "/").
[[nodiscard]] QString name(const QString &runFolder = defaultRunFolder());
/// The running user's login name and full name (the first field of the user database's comment).
[[nodiscard]] QString loginName();
[[nodiscard]] QString fullName();
/// True when nobody is at the console or the login screen is in front.
[[nodiscard]] bool isLoginWindow(const QString &runFolder = defaultRunFolder());

} // namespace User

} // namespace velmora
