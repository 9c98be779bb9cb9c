#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace velmora::fuzz {

/// The readers under test take a path, as the program hands them the file the user chose. One file in
/// memory, written anew for every input, stands for it: no disk work per run.
class FuzzFile {
public:
    FuzzFile() : m_fd(memfd_create("velmora-fuzz", 0)) {
        if (m_fd < 0) {
            std::abort();
        }
    }
    ~FuzzFile() { ::close(m_fd); }
    FuzzFile(const FuzzFile &) = delete;
    FuzzFile &operator=(const FuzzFile &) = delete;

    /// The path of the file, which the target fills for every input.
    [[nodiscard]] QString path() const { return QStringLiteral("/proc/self/fd/%1").arg(m_fd); }

private:
    int m_fd;
};

/// A home of its own for the whole run, so that nothing a target does reaches the user's files, and the
/// application object that some of the code expects.
inline void setUpProcess(int *argc, char ***argv) {
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/velmora-fuzz-XXXXXX"));
    const QByteArray path = QFile::encodeName(home.path());
    setenv("HOME", path.constData(), 1);
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QByteArray folder = path + '/' + variable;
        QDir().mkpath(QFile::decodeName(folder));
        setenv(variable, folder.constData(), 1);
    }
    static QCoreApplication app(*argc, *argv);
}

} // namespace velmora::fuzz

// Each target is one file that includes this once: libFuzzer calls this before the first input.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    velmora::fuzz::setUpProcess(argc, argv);
    return 0;
}
