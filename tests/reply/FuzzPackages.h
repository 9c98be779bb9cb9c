#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace velmora::test {

/// How a kept input of the workbook and backup fuzz targets becomes a file. One that starts like a zip
/// archive ("PK") is the file itself. Any other is a list of parts, split at "\n--part--\n", packed into an
/// archive of the usual layout: a change inside a part then keeps the checksums right and reaches the reader
/// behind the unpacking. The fuzz targets build their files with these too.
namespace FuzzPackages {

[[nodiscard]] bool isWholeFile(const QByteArray &input);
[[nodiscard]] QList<QByteArray> partsOf(const QByteArray &input);

/// A workbook whose first sheet is part 0 and whose shared strings are part 1.
bool writeWorkbook(const QString &path, const QByteArray &input);
/// A backup archive holding "config.data" (part 0, when not empty) and "reply.sqlite" (part 1, when given).
bool writeBackup(const QString &path, const QByteArray &input);

} // namespace FuzzPackages

} // namespace velmora::test
