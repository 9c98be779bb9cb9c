#include "support/ChildTest.h"

#include <QCoreApplication>
#include <QTest>

#include <cstdio>

namespace velmora::test {

void startChildTest(QProcess &child, const QString &test, const QMap<QString, QString> &environment) {
    QProcessEnvironment merged = QProcessEnvironment::systemEnvironment();
    for (auto it = environment.constBegin(); it != environment.constEnd(); ++it) {
        if (it.value().isEmpty()) {
            merged.remove(it.key());
        } else {
            merged.insert(it.key(), it.value());
        }
    }
    child.setProcessEnvironment(merged);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_also_run_disabled_tests"),
                                                          QStringLiteral("--gtest_filter=") + test});
}

bool waitForChildLine(QProcess &child, QByteArray &output, const QByteArray &line, int timeoutMs) {
    const QByteArray wanted = line + '\n';
    (void)QTest::qWaitFor(
        [&] {
            output += child.readAllStandardOutput();
            return output.contains(wanted) || child.state() == QProcess::NotRunning;
        },
        timeoutMs);
    output += child.readAllStandardOutput();
    return output.contains(wanted);
}

void tellParent(const QByteArray &line) {
    std::fputs(QByteArray(line + '\n').constData(), stdout);
    std::fflush(stdout);
}

} // namespace velmora::test
