#include "support/Python.h"

#include <QFileInfo>
#include <QProcess>

#include <cstdio>

namespace velmora::test {

std::optional<QByteArray> runPython(const QString &script, const QByteArray &input) {
    // Debian's Python modules (python3-openpyxl) serve the system's interpreter, not another one on the PATH.
    const QString system = QStringLiteral("/usr/bin/python3");
    QProcess python;
    python.start(QFileInfo::exists(system) ? system : QStringLiteral("python3"),
                 {QStringLiteral("-c"), script});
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
