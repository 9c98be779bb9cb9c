#include "support/ProgramFixture.h"

#include "support/Keycodes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <iostream>

namespace velmora::test {

namespace {

/// Running, not gone or a zombie that no one has reaped yet.
bool alive(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    return end >= 0 && line.mid(end + 2, 1) != "Z";
}

void report(QProcess &process) {
    std::cerr << "--- " << qPrintable(process.program()) << ' '
              << qPrintable(process.arguments().join(QLatin1Char(' '))) << ": "
              << (process.exitStatus() == QProcess::NormalExit ? "exit code " : "killed, code ")
              << process.exitCode() << '\n'
              << process.readAllStandardOutput().toStdString() << process.readAllStandardError().toStdString()
              << "---\n";
}

} // namespace

QString builtProgram(const QString &name) {
    return QStringLiteral(VELMORA_BINARY_DIR "/bin/") + name;
}

void ProgramFixture::TearDown() {
    for (const auto &started : m_started) {
        if (started->state() != QProcess::NotRunning) {
            started->kill();
            started->waitForFinished(5000);
        }
        if (HasFailure() && !started->program().isEmpty()) {
            report(*started);
        }
    }
    const std::vector<qint64> others = othersStarted();
    for (const qint64 pid : others) {
        ::kill(pid_t(pid), SIGKILL);
    }
    // A kill only asks: the X server still holds a dying program's grabs for a while, and the next test's
    // program would find the hot key taken.
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::none_of(others.begin(), others.end(), alive); }, 5000));
    EXPECT_TRUE(other.waitHeld(keycode::S, xmask::Control, false));
}

QProcess &ProgramFixture::process() {
    m_started.push_back(std::make_unique<QProcess>());
    return *m_started.back();
}

QProcess &ProgramFixture::start(const QStringList &arguments) {
    return startAt(builtProgram(), arguments);
}

QProcess &ProgramFixture::startAt(const QString &path, const QStringList &arguments) {
    QProcess &started = process();
    started.start(path, arguments);
    EXPECT_TRUE(started.waitForStarted(5000)) << path.toStdString();
    return started;
}

std::vector<qint64> ProgramFixture::othersStarted() const {
    const QByteArray home = QByteArray("HOME=") + qgetenv("HOME") + QByteArray(1, 0);
    std::vector<qint64> pids;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number ||
            QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(entry))).fileName() !=
                QStringLiteral("Velmora")) {
            continue;
        }
        QFile environ(QStringLiteral("/proc/%1/environ").arg(entry));
        if (!environ.open(QIODevice::ReadOnly) || !environ.readAll().contains(home)) {
            continue;
        }
        if (std::none_of(m_started.begin(), m_started.end(),
                         [&](const auto &started) { return started->processId() == pid; })) {
            pids.push_back(pid);
        }
    }
    return pids;
}

} // namespace velmora::test
