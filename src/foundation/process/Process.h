#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace velmora::ext {

/// Opens the address in the user's default application through xdg-open (an argument, never a shell
/// line). False for a text that is not an absolute URL. The log line shows the address without its query,
/// fragment or user name, so no token in them is written. Returns once the opener has started.
bool OpenUrl(const QString &address);
bool OpenUrl(const QUrl &url);

/// Opens the file with xdg-open and waits for it; true when the opener exits with status 0. The path is made
/// absolute first, so a name that begins with "-" cannot pass for an option.
bool OpenLocalPath(const QString &path);

/// What a restart does: start the new copy, and end this one's event loops. Left empty, a step does the real
/// thing (the program with its arguments, detached; every event loop ended).
struct RestartSteps {
    std::function<bool(const QString &program, const QStringList &arguments)> start;
    std::function<void()> terminate;
};
/// Restarts the program with the arguments it was given, through AppRelaunch: this copy's event loops end
/// now, and the new copy starts once the program's main has let go of the single-instance lock and the hot
/// key (AppRelaunch::startRequested).
void RestartApp(const RestartSteps &steps = {});

/// Runs the executable (a relative path is taken from the current folder) with the arguments as they stand,
/// no shell in between, and waits for it. Both output streams are read while it runs, so a child that
/// writes much to either never stalls. Gives the output trimmed, or the error output when the output is
/// empty; none when it cannot start or exits with another status than 0. With logEnable, each outcome is
/// logged with the command line, so callers keep secrets out of the arguments.
[[nodiscard]] std::optional<QString> ExecuteCustomCMD(const QString &path, const QStringList &arguments,
                                                      bool logEnable = false);
/// ExecuteCustomCMD of /bin/bash -c command, then the extra arguments. The command is the program's own
/// fixed script; what comes from outside goes into the extra arguments, where the script reads it as $0,
/// $1, ... and bash never parses it as code.
[[nodiscard]] std::optional<QString> ExecuteCMD(const QString &command,
                                                const std::optional<QStringList> &argus = std::nullopt,
                                                bool logEnable = false);

} // namespace velmora::ext
