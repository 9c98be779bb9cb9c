// The workbook reader over any bytes, read the way the import reads a file the user chose: the package,
// its sheets, each sheet's cells by reference. An input is the whole file, or a sheet and its shared strings
// that are packed into a workbook (FuzzPackages).
#include "FuzzPackages.h"
#include "Fuzzing.h"
#include "reply/exchange/XlsxWorkbook.h"

#include <cstdint>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static fuzz::FuzzFile file;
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
        for (const qint64 row : sheet->rowNumbers()) {
            for (qint64 column = 1; column <= 4; ++column) {
                (void)sheet->cellString(row, column);
            }
        }
        (void)sheet->cellString(QStringLiteral("A%1").arg(sheet->rowCount()));
    }
    return 0;
}
