// Exporting a library to a workbook and importing it back, at 10,000 and 100,000 replies, each beside its
// floor: the least the job can take here, libxlsxwriter writing the same cells by itself for the export, and
// inflating and tokenizing the same sheet without storing a row for the import. Then bad workbooks (no
// workbook, truncated, a zip bomb, a sheet whose only cell is XFD1048576), beside the import of the empty
// template. A summary at the end says each figure, its floor, its target, and whether it was met.
#include "reply/exchange/KXExcelTools.h"
#include "reply/exchange/ZipReader.h"
#include "reply/exchange/ZipWriter.h"
#include "reply/store/KXCacheTools.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace velmora {
namespace {

constexpr int kGroups = 10;
constexpr int kSmall = 10000;
constexpr int kLarge = 100000;

QString groupName(int n) {
    return QStringLiteral("分组 %1").arg(n % kGroups);
}
QString title(int n) {
    return QStringLiteral("Reply %1").arg(n);
}
QString text(int n) {
    return QStringLiteral("您好，订单 %1 已经发货，预计三天内送达。\nThank you! 😀").arg(n);
}
QString filePath(int n) {
    return QStringLiteral("/tmp/file %1.pdf").arg(n);
}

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
                library->store->addReplyGroupWithName(groupName(g));
            }
            const QList<ReplyGroupModel> groups = library->store->getReplyGroups();
            for (int n = 0; n < replies; ++n) {
                library->store->addReplyWithTitle(title(n), AttributedText(text(n)),
                                                  {QUrl::fromLocalFile(filePath(n))}, groups[n % kGroups]);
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
    for ([[maybe_unused]] auto _ : state) {
        if (!KXExcelTools::exportWorkbook(*source.store, out.path(), QDateTime::currentDateTime()).success) {
            state.SkipWithError("the export failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(exportWorkbook)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Iterations(2);

// The same cells written by libxlsxwriter alone, with the same formats, nothing read from a store.
void floorExport(benchmark::State &state) {
    const int replies = int(state.range(0));
    QTemporaryDir out;
    const QByteArray path = QFile::encodeName(out.filePath(QStringLiteral("floor.xlsx")));
    for ([[maybe_unused]] auto _ : state) {
        lxw_workbook *book = workbook_new(path.constData());
        lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
        lxw_format *wrap = workbook_add_format(book);
        format_set_text_wrap(wrap);
        for (int n = 0; n < replies; ++n) {
            const auto row = lxw_row_t(n + 1);
            worksheet_write_string(sheet, row, 0, groupName(n).toUtf8().constData(), nullptr);
            worksheet_write_string(sheet, row, 1, title(n).toUtf8().constData(), nullptr);
            worksheet_write_string(sheet, row, 2, text(n).toUtf8().constData(), wrap);
            worksheet_write_string(sheet, row, 3, filePath(n).toUtf8().constData(), wrap);
        }
        if (workbook_close(book) != LXW_NO_ERROR) {
            state.SkipWithError("the floor's workbook failed");
            return;
        }
    }
}
BENCHMARK(floorExport)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Iterations(2);

void importWorkbook(benchmark::State &state) {
    const QString workbook = library(int(state.range(0))).workbook;
    for ([[maybe_unused]] auto _ : state) {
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
BENCHMARK(importWorkbook)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Iterations(2);

// The same workbook's strings and sheet inflated and tokenized, with no cell kept and no row stored.
void floorImport(benchmark::State &state) {
    const QString workbook = library(int(state.range(0))).workbook;
    for ([[maybe_unused]] auto _ : state) {
        std::optional<ZipReader> zip = ZipReader::open(workbook);
        qint64 tokens = 0;
        for (const char *part : {"xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"}) {
            const std::optional<ZipReader::Entry> entry = zip ? zip->find(part) : std::nullopt;
            const std::optional<QByteArray> xml = entry ? zip->readAll(*entry, 1ULL << 32) : std::nullopt;
            if (!xml) {
                state.SkipWithError("the floor's workbook cannot be read");
                return;
            }
            QXmlStreamReader reader(*xml);
            while (!reader.atEnd()) {
                reader.readNext();
                ++tokens;
            }
        }
        benchmark::DoNotOptimize(tokens);
    }
}
BENCHMARK(floorImport)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Iterations(2);

const char *const kBadNames[] = {"no workbook", "truncated", "zip bomb", "only XFD1048576", "empty template"};

/// The bad workbooks (and, last, the template as their floor), made once.
const QStringList &badWorkbooks() {
    static QTemporaryDir dir;
    static const QStringList paths = [] {
        const QDateTime now = QDateTime::currentDateTime();
        auto sheetBook = [&](const QString &name, const QByteArray &sheet) {
            const QString path = dir.filePath(name);
            ZipWriter zip(path);
            zip.addBytes("_rels/.rels", R"(<?xml version="1.0"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)",
                         now);
            zip.addBytes("xl/workbook.xml", R"(<?xml version="1.0"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>)",
                         now);
            zip.addBytes("xl/_rels/workbook.xml.rels", R"(<?xml version="1.0"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>)",
                         now);
            zip.addBytes("xl/worksheets/sheet1.xml", sheet, now);
            zip.close();
            return path;
        };
        QStringList made;
        QFile text(dir.filePath(QStringLiteral("text.xlsx")));
        text.open(QIODevice::WriteOnly);
        text.write(QByteArray(64 * 1024, 'x'));
        text.close();
        made.append(text.fileName());

        QFile whole(library(kSmall).workbook);
        whole.open(QIODevice::ReadOnly);
        QFile truncated(dir.filePath(QStringLiteral("truncated.xlsx")));
        truncated.open(QIODevice::WriteOnly);
        truncated.write(whole.readAll().chopped(40));
        truncated.close();
        made.append(truncated.fileName());

        QByteArray bomb =
            R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="2"><c r="A2" t="inlineStr"><is><t>)";
        bomb.append(QByteArray(300 << 20, 'a'));
        made.append(sheetBook(QStringLiteral("bomb.xlsx"), bomb));

        made.append(sheetBook(
            QStringLiteral("far.xlsx"),
            R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1048576"><c r="XFD1048576" t="inlineStr"><is><t>far</t></is></c></row></sheetData></worksheet>)"));

        made.append(KXExcelTools::exportTemplate(dir.path()).path);
        return made;
    }();
    return paths;
}

void badWorkbook(benchmark::State &state) {
    const QString path = badWorkbooks().at(state.range(0));
    state.SetLabel(kBadNames[state.range(0)]);
    QTemporaryDir dir;
    KXCacheTools store(dir.filePath(QStringLiteral("reply.sqlite")));
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(KXExcelTools::importWorkbook(store, path));
    }
}
BENCHMARK(badWorkbook)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(3);

/// Keeps each run's seconds per iteration, by name, for the summary.
class Recorder : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            if (run.iterations > 0 && !run.error_occurred) {
                seconds[run.benchmark_name()] = run.real_accumulated_time / double(run.iterations);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> seconds;
};

void summarize(const std::map<std::string, double> &seconds) {
    auto at = [&](const std::string &name) {
        const auto found = seconds.find(name + "/iterations:" + (name.rfind("bad", 0) == 0 ? "3" : "2"));
        return found == seconds.end() ? -1.0 : found->second;
    };
    std::printf("\nfigure — floor — target — met/missed\n");
    for (const char *job : {"export", "import"}) {
        const std::string ours = std::string(job) + "Workbook/";
        const std::string floor = std::string("floor") + char(job[0] - 'a' + 'A') + (job + 1) + "/";
        const double small = at(ours + std::to_string(kSmall));
        const double large = at(ours + std::to_string(kLarge));
        const double floorSmall = at(floor + std::to_string(kSmall));
        const double floorLarge = at(floor + std::to_string(kLarge));
        if (small < 0 || large < 0 || floorSmall < 0 || floorLarge < 0) {
            continue; // left out by --benchmark_filter
        }
        std::printf("%s of 10,000 replies: %.2f s — %.2f s — 1 s — %s\n", job, small, floorSmall,
                    small <= 1.0 ? "met" : "missed");
        // In proportion: ten times the replies take at most twelve times as long.
        const double ratio = large / small;
        std::printf("%s growth 10,000 to 100,000: %.1f× (%.2f s) — %.1f× (%.2f s) — at most 12× — %s\n", job,
                    ratio, large, floorLarge / floorSmall, floorLarge, ratio <= 12.0 ? "met" : "missed");
    }
    const double floor = at("badWorkbook/4");
    for (int bad = 0; bad < 4; ++bad) {
        const double time = at("badWorkbook/" + std::to_string(bad));
        if (time < 0 || floor < 0) {
            continue;
        }
        std::printf("bad workbook, %s: %.1f ms — %.1f ms — 1 s — %s\n", kBadNames[bad], time * 1000,
                    floor * 1000, time <= 1.0 ? "met" : "missed");
    }
}

} // namespace
} // namespace velmora

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    velmora::Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    velmora::summarize(recorder.seconds);
    benchmark::Shutdown();
    return 0;
}
