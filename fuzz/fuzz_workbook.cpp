// The workbook reader over any bytes, read the way the import reads a file the user chose: the package,
// its sheets, each sheet's cells by reference. An input is the whole file, or a sheet and its shared strings
// that are packed into a workbook (FuzzPackages).
#include "FuzzPackages.h"
#include "Fuzzing.h"
#include "reply/exchange/XlsxPart.h"
#include "reply/exchange/XlsxWorkbook.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace velmora;

namespace {

void check(bool holds, const char *what) {
    if (!holds) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static fuzz::FuzzFile file;
    // Any text the export writes reads back as it was, escapes and all.
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    check(XlsxPart::unescape(XlsxPart::escapeLiteral(text)) == text, "a text does not read back as written");

    const QString path = file.path();
    test::FuzzPackages::writeWorkbook(path,
                                      QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    QString why;
    const std::optional<XlsxWorkbook> book = XlsxWorkbook::open(path, &why);
    if (!book) {
        return 0;
    }
    for (qsizetype index = 0; index < book->worksheetNames().size(); ++index) {
        const std::optional<XlsxWorksheet> sheet = book->worksheet(index, &why);
        if (!sheet) {
            continue;
        }
        const QList<qint64> &rows = sheet->rowNumbers();
        check(std::is_sorted(rows.begin(), rows.end()) &&
                  std::adjacent_find(rows.begin(), rows.end()) == rows.end(),
              "the rows are not ascending and once each");
        check(rows.isEmpty() || (rows.first() >= 1 && rows.last() == sheet->rowCount()),
              "the row count is not the highest row");
        check(sheet->columnCount() >= 0 && sheet->columnCount() <= XlsxPart::kMaxColumn,
              "the column count is out of the sheet");
        for (const qint64 row : rows) {
            for (qint64 column = 1; column <= 4; ++column) {
                (void)sheet->cellString(row, column);
            }
        }
        (void)sheet->cellString(QStringLiteral("A%1").arg(sheet->rowCount()));
    }
    return 0;
}
