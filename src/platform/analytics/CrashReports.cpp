#include "platform/analytics/CrashReports.h"

#include "platform/core/BundleInfo.h"
#include "platform/core/Folders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>

#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>
#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

namespace velmora {

namespace {

constexpr const char *kMagic = "velmora-crash 1";
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP};
constexpr int kMaxFrames = 64;

// Everything the handler needs is prepared here beforehand: it may neither allocate nor format.
std::array<char, 4096> g_path{};
std::array<char, 512> g_header{};
std::atomic<bool> g_installed{false};
std::array<char, 64 * 1024> g_alternateStack{};

void writeAll(int fd, const char *text, size_t length) {
    while (length > 0) {
        const ssize_t written = ::write(fd, text, length);
        if (written <= 0) {
            return;
        }
        text += written;
        length -= static_cast<size_t>(written);
    }
}

void writeText(int fd, const char *text) {
    writeAll(fd, text, std::strlen(text));
}

void writeNumber(int fd, long long value) {
    char digits[24];
    int at = sizeof digits;
    const bool negative = value < 0;
    unsigned long long rest =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    do {
        digits[--at] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest > 0 && at > 1);
    if (negative) {
        digits[--at] = '-';
    }
    writeAll(fd, digits + at, sizeof digits - static_cast<size_t>(at));
}

void onFatalSignal(int signal, siginfo_t *, void *) {
    const int fd = ::open(g_path.data(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        writeText(fd, g_header.data());
        writeText(fd, "signal ");
        writeNumber(fd, signal);
        writeText(fd, "\ntime ");
        writeNumber(fd, static_cast<long long>(now.tv_sec));
        writeText(fd, "\nframes\n");
        void *frames[kMaxFrames];
        const int count = ::backtrace(frames, kMaxFrames);
        ::backtrace_symbols_fd(frames, count, fd);
        ::close(fd);
    }
    // SA_RESETHAND has put the default action back: the signal now ends the process as it would have.
    ::raise(signal);
}

template <size_t N> bool copyInto(std::array<char, N> &target, const QByteArray &text) {
    if (text.size() + 1 > static_cast<qsizetype>(target.size())) {
        return false;
    }
    std::memcpy(target.data(), text.constData(), static_cast<size_t>(text.size()));
    target[static_cast<size_t>(text.size())] = '\0';
    return true;
}

// "/home/someone/build/bin/Velmora(_ZN3foo+0x1a) [0x55d0c]" becomes "Velmora(_ZN3foo+0x1a) [0x55d0c]".
QString withoutFolders(const QString &frame) {
    static const QRegularExpression folders(QStringLiteral("^[^(\\[]*/"));
    QString result = frame;
    result.remove(folders);
    return result;
}

} // namespace

namespace CrashReports {

QString defaultFolder() {
    return Folders::cache() + QStringLiteral("/crashes");
}

bool install(const QString &folder) {
    if (!Folders::ensurePrivate(folder)) {
        return false;
    }
    static int installs = 0;
    const QString name = QStringLiteral("/crash-%1-%2-%3.txt")
                             .arg(QDateTime::currentMSecsSinceEpoch())
                             .arg(QCoreApplication::applicationPid())
                             .arg(++installs);
    const QByteArray header = QByteArray(kMagic) + "\nversion " + BundleInfo::version().toUtf8() +
                              "\nbuild " + BundleInfo::build().toUtf8() + '\n';
    if (!copyInto(g_header, header) || !copyInto(g_path, QFile::encodeName(folder + name))) {
        return false;
    }

    if (g_installed.exchange(true)) {
        return true;
    }
    // The first call of backtrace() may load a library; it must not be the handler's.
    void *warmUp[1];
    ::backtrace(warmUp, 1);
    // A stack overflow leaves no stack for the handler; it gets one of its own.
    stack_t alternate{};
    alternate.ss_sp = g_alternateStack.data();
    alternate.ss_size = g_alternateStack.size();
    ::sigaltstack(&alternate, nullptr);
    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (const int signal : kFatalSignals) {
        ::sigaction(signal, &action, nullptr);
    }
    return true;
}

QStringList pending(const QString &folder) {
    QStringList paths;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("crash-*.txt")}, QDir::Files, QDir::Name);
    for (const QFileInfo &file : files) {
        paths << file.absoluteFilePath();
    }
    return paths;
}

void trim(const QString &folder, qsizetype keep) {
    QStringList paths = pending(folder);
    while (paths.size() > keep) {
        QFile::remove(paths.takeFirst());
    }
}

std::optional<QJsonObject> read(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readLine().trimmed() != kMagic) {
        return std::nullopt;
    }
    QJsonObject report;
    QJsonArray frames;
    bool inFrames = false;
    // A report is a few kilobytes; anything larger was not written by the handler.
    constexpr qsizetype kLimit = 256 * 1024;
    const QList<QByteArray> lines = file.read(kLimit).split('\n');
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty()) {
            continue;
        }
        if (inFrames) {
            frames.append(withoutFolders(line));
            continue;
        }
        if (line == QLatin1String("frames")) {
            inFrames = true;
            continue;
        }
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        const QString key = line.left(space);
        const QString value = space < 0 ? QString() : line.mid(space + 1);
        if (key == QLatin1String("signal")) {
            report.insert(QStringLiteral("signal"), value.toInt());
        } else if (key == QLatin1String("time")) {
            const QDateTime time = QDateTime::fromSecsSinceEpoch(value.toLongLong(), Qt::UTC);
            report.insert(QStringLiteral("time"), time.toString(Qt::ISODate));
        } else if (key == QLatin1String("version") || key == QLatin1String("build")) {
            report.insert(key, value);
        }
    }
    if (!report.contains(QStringLiteral("signal"))) {
        return std::nullopt;
    }
    report.insert(QStringLiteral("frames"), frames);
    return report;
}

} // namespace CrashReports

} // namespace velmora
