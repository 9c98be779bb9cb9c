#include "FuzzPackages.h"

#include "reply/exchange/ZipWriter.h"

#include <QFile>

namespace velmora::test::FuzzPackages {

namespace {

const QByteArray kPartBreak = QByteArrayLiteral("\n--part--\n");
const QDateTime kWhen(QDate(2024, 3, 9), QTime(14, 5, 59));

const QByteArray kRootRelationships = R"(<?xml version="1.0"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
const QByteArray kWorkbook = R"(<?xml version="1.0"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>)";
const QByteArray kWorkbookRelationships = R"(<?xml version="1.0"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>)";

bool writeWhole(const QString &path, const QByteArray &input) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(input) == input.size();
}

} // namespace

bool isWholeFile(const QByteArray &input) {
    return input.startsWith("PK");
}

QList<QByteArray> partsOf(const QByteArray &input) {
    QList<QByteArray> parts;
    qsizetype from = 0;
    for (qsizetype at = input.indexOf(kPartBreak); at >= 0; at = input.indexOf(kPartBreak, from)) {
        parts.append(input.mid(from, at - from));
        from = at + kPartBreak.size();
    }
    parts.append(input.mid(from));
    return parts;
}

bool writeWorkbook(const QString &path, const QByteArray &input) {
    if (isWholeFile(input)) {
        return writeWhole(path, input);
    }
    const QList<QByteArray> parts = partsOf(input);
    ZipWriter zip(path);
    bool written = zip.addBytes("_rels/.rels", kRootRelationships, kWhen) &&
                   zip.addBytes("xl/workbook.xml", kWorkbook, kWhen) &&
                   zip.addBytes("xl/_rels/workbook.xml.rels", kWorkbookRelationships, kWhen) &&
                   zip.addBytes("xl/worksheets/sheet1.xml", parts.value(0), kWhen) &&
                   zip.addBytes("xl/sharedStrings.xml", parts.value(1, QByteArrayLiteral("<sst/>")), kWhen);
    return zip.close() && written;
}

bool writeBackup(const QString &path, const QByteArray &input) {
    if (isWholeFile(input)) {
        return writeWhole(path, input);
    }
    const QList<QByteArray> parts = partsOf(input);
    ZipWriter zip(path);
    bool written = true;
    if (!parts.value(0).isEmpty()) {
        written = zip.addBytes("config.data", parts.value(0), kWhen);
    }
    if (parts.size() > 1) {
        written = zip.addBytes("reply.sqlite", parts.value(1), kWhen) && written;
    }
    return zip.close() && written;
}

} // namespace velmora::test::FuzzPackages
