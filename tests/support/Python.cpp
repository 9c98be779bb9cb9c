#include "support/Python.h"

#include <QProcess>

#include <cstdio>

namespace velmora::test {

std::optional<QByteArray> runPython(const QString &script, const QByteArray &input) {
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), script});
    if (!python.waitForStarted(30000)) {
        std::fprintf(stderr, "python3 did not start\n");
        return std::nullopt;
    }
    python.write(input);
    python.closeWriteChannel();
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit ||
        python.exitCode() != 0) {
        std::fprintf(stderr, "python3 failed: %s\n", python.readAllStandardError().constData());
        return std::nullopt;
    }
    return python.readAllStandardOutput();
}

} // namespace velmora::test
