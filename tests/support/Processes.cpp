#include "support/Processes.h"

#include "support/Windows.h"

#include <QProcess>
#include <QTest>

namespace velmora::test {

ProcessResult runProcess(const QString &program, const QStringList &arguments, int timeoutMs,
                         const QByteArray &input) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs)) {
        return {};
    }
    if (!input.isEmpty()) {
        process.write(input);
    }
    process.closeWriteChannel();
    const bool finished = QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, timeoutMs);
    ProcessResult result;
    if (!finished) {
        process.kill();
        process.waitForFinished(1000);
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = process.readAllStandardOutput();
    result.errors = process.readAllStandardError();
    return result;
}

bool xdotool(const QStringList &arguments) {
    const bool ok = runProcess(QStringLiteral("xdotool"), arguments).exitCode == 0;
    catchUpWithServer();
    return ok;
}

} // namespace velmora::test
