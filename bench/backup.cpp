// Backing up and restoring a 200 MB library through the engine, as the Backup page does: how long it takes,
// how much memory it adds at its peak, and the longest the event loop waited meanwhile. The floor is the
// zip and unzip programs packing and unpacking the same library file at the same compression level.
#include "platform/defaults/DefaultsStore.h"
#include "reply/exchange/BackupEngine.h"
#include "reply/store/KXCacheTools.h"
#include "settings/ConfigModel.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

namespace velmora {
namespace {

constexpr int kReplies = 200;
constexpr qint64 kPictureBytes = 1024 * 1024;

/// A value from /proc/self/status in KiB ("VmRSS", "VmHWM").
qint64 statusKiB(const char *field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field)) {
            return line.mid(qsizetype(qstrlen(field)) + 1).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return 0;
}

struct Library {
    QTemporaryDir dir;
    std::unique_ptr<KXCacheTools> store;
    std::shared_ptr<DefaultsStore> defaults;
};

// One library for the whole run: filling it takes longer than a measurement.
Library &library() {
    static Library made = [] {
        Library library;
        library.store = std::make_unique<KXCacheTools>(library.dir.filePath(QStringLiteral("reply.sqlite")));
        library.defaults =
            std::make_shared<DefaultsStore>(library.dir.filePath(QStringLiteral("defaults.plist")));
        library.defaults->setValue(QStringLiteral("config"),
                                   PlistValue(ConfigModel::defaultConfig().archive()));
        library.store->transaction([&] {
            library.store->addReplyGroupWithName(QStringLiteral("Pictures"));
            const ReplyGroupModel group = library.store->getReplyGroups().first();
            QByteArray picture(kPictureBytes, Qt::Uninitialized);
            for (int n = 0; n < kReplies; ++n) {
                QRandomGenerator(n).fillRange(reinterpret_cast<quint32 *>(picture.data()),
                                              picture.size() / 4);
                AttributedText text(QStringLiteral("Reply %1 ").arg(n));
                text.appendPicture(picture, QStringLiteral("p%1.png").arg(n));
                library.store->addReplyWithTitle(QStringLiteral("Reply %1").arg(n), text, {}, group);
            }
            return true;
        });
        return library;
    }();
    return made;
}

/// Runs one exchange on the event loop and measures the longest pause between 10 ms ticks meanwhile.
ExchangeOutcome runMeasured(const std::function<void(ExchangeCompletion)> &start, qint64 *longestWaitMs) {
    QEventLoop loop;
    ExchangeOutcome result;
    QElapsedTimer since;
    since.start();
    qint64 longest = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, &loop, [&] { longest = qMax(longest, since.restart()); });
    ticker.start();
    start([&](const ExchangeOutcome &outcome) {
        result = outcome;
        loop.quit();
    });
    loop.exec();
    *longestWaitMs = qMax(longest, since.elapsed());
    return result;
}

void backupAndRestore(benchmark::State &state) {
    Library &source = library();
    QTemporaryDir out;
    QTemporaryDir target;
    KXCacheTools restored(target.filePath(QStringLiteral("reply.sqlite")));
    BackupEngine sourceEngine({source.store.get(), source.defaults});
    BackupEngine targetEngine(
        {&restored, std::make_shared<DefaultsStore>(target.filePath(QStringLiteral("defaults.plist")))});
    const qint64 baseline = statusKiB("VmRSS");
    qint64 longestWait = 0;
    for ([[maybe_unused]] auto _ : state) {
        qint64 wait = 0;
        const ExchangeOutcome written = runMeasured(
            [&](ExchangeCompletion done) { sourceEngine.exportFilesToUrl(out.path(), {}, std::move(done)); },
            &wait);
        longestWait = qMax(longestWait, wait);
        const ExchangeOutcome read = runMeasured(
            [&](ExchangeCompletion done) { targetEngine.importFromUrl(written.path, {}, std::move(done)); },
            &wait);
        longestWait = qMax(longestWait, wait);
        if (!written.success || !read.success) {
            const std::string why =
                QString(written.detail + QStringLiteral(" / ") + read.detail).toStdString();
            state.SkipWithError(why.c_str());
            return;
        }
        QFile::remove(written.path);
    }
    state.counters["extra_peak_MiB"] = double(statusKiB("VmHWM") - baseline) / 1024.0;
    state.counters["longest_loop_wait_ms"] = double(longestWait);
}
BENCHMARK(backupAndRestore)->Unit(benchmark::kMillisecond)->Iterations(3);

bool run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

void floorZipAndUnzip(benchmark::State &state) {
    Library &source = library();
    const QString file = source.dir.filePath(QStringLiteral("reply.sqlite"));
    QTemporaryDir out;
    const QString zip = out.filePath(QStringLiteral("library.zip"));
    for ([[maybe_unused]] auto _ : state) {
        QFile::remove(zip);
        if (!run(QStringLiteral("zip"),
                 {QStringLiteral("-q"), QStringLiteral("-j"), QStringLiteral("-6"), zip, file}) ||
            !run(QStringLiteral("unzip"), {QStringLiteral("-q"), QStringLiteral("-o"), zip,
                                           QStringLiteral("-d"), out.filePath(QStringLiteral("unpacked"))})) {
            state.SkipWithError("zip or unzip failed");
            return;
        }
    }
}
BENCHMARK(floorZipAndUnzip)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace velmora

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    velmora::library(); // filled before the first measurement
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
