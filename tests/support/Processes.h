#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velmora::test {

/// What a finished program left: its exit code (-1 when it did not finish in time) and its output.
struct ProcessResult {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

/// Runs a program while this thread's event loop keeps going, so that it may talk to our own windows and
/// clipboard; gives up after `timeoutMs`.
[[nodiscard]] ProcessResult runProcess(const QString &program, const QStringList &arguments,
                                       int timeoutMs = 15000, const QByteArray &input = {});

/// Runs xdotool with the arguments (real input through XTEST on the test desktop), then lets this thread read
/// what the X server sent meanwhile. True when xdotool succeeded.
bool xdotool(const QStringList &arguments);

} // namespace velmora::test
