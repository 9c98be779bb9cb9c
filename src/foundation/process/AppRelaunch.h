#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace velmora {

/// Starting a new instance of the program in place of this one. The new process may only start once this one
/// has let go of its single-instance lock and its hot key, so a request ends the event loops and the
/// program's main starts the new instance on its way out:
///
///     const int status = app.exec();
///     ... // the lock and the hot key are released here
///     AppRelaunch::startRequested();
namespace AppRelaunch {

/// Starts the new process; true when it started.
using Starter = std::function<bool(const QString &program, const QStringList &arguments)>;

/// Asks for a new instance of `program` (our own executable unless given) with these arguments, and ends
/// every running event loop of the application. A test hands in `start` (in place of starting the program
/// detached) and `endLoops`.
void request(const QString &program = {}, const QStringList &arguments = {}, Starter start = {},
             const std::function<void()> &endLoops = {});

/// True while a request waits to be started.
[[nodiscard]] bool isRequested();

/// Starts the requested instance directly, without a shell, detached from this process. Does nothing
/// without a request; true when the new process started.
bool startRequested();

} // namespace AppRelaunch

} // namespace velmora
