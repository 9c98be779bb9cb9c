// Exporting a library to a workbook and importing it back, at 10,000 and 100,000 replies: the time should
// grow in proportion.
#include "reply/exchange/KXExcelTools.h"
#include "reply/store/KXCacheTools.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace velmora {
namespace {

constexpr int kGroups = 10;

struct Library {
    QTemporaryDir dir;
    std::unique_ptr<KXCacheTools> store;
    QString workbook;
};

// One filled library and its export per size: filling takes longer than the measurements.
Library &library(int replies) {
    static std::map<int, std::unique_ptr<Library>> made;
    std::unique_ptr<Library> &library = made[replies];
    if (!library) {
        library = std::make_unique<Library>();
        library->store =
            std::make_unique<KXCacheTools>(library->dir.filePath(QStringLiteral("reply.sqlite")));
        library->store->transaction([&] {
            for (int g = 0; g < kGroups; ++g) {
                library->store->addReplyGroupWithName(QStringLiteral("分组 %1").arg(g));
            }
            const QList<ReplyGroupModel> groups = library->store->getReplyGroups();
            for (int n = 0; n < replies; ++n) {
                const AttributedText text(
                    QStringLiteral("您好，订单 %1 已经发货，预计三天内送达。\nThank you! 😀").arg(n));
                library->store->addReplyWithTitle(
                    QStringLiteral("Reply %1").arg(n), text,
                    {QUrl::fromLocalFile(QStringLiteral("/tmp/file %1.pdf").arg(n))}, groups[n % kGroups]);
            }
            return true;
        });
        library->workbook =
            KXExcelTools::exportWorkbook(*library->store, library->dir.path(), QDateTime::currentDateTime())
                .path;
    }
    return *library;
}

void exportWorkbook(benchmark::State &state) {
    Library &source = library(int(state.range(0)));
    QTemporaryDir out;
    for (auto _ : state) {
        if (!KXExcelTools::exportWorkbook(*source.store, out.path(), QDateTime::currentDateTime()).success) {
            state.SkipWithError("the export failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(exportWorkbook)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

void importWorkbook(benchmark::State &state) {
    const QString workbook = library(int(state.range(0))).workbook;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        KXCacheTools store(dir.filePath(QStringLiteral("reply.sqlite")));
        state.ResumeTiming();
        if (!KXExcelTools::importWorkbook(store, workbook).success) {
            state.SkipWithError("the import failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(importWorkbook)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
} // namespace velmora

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
