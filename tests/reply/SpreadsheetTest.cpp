#include "StoreFixture.h"
#include "reply/exchange/KXExcelTools.h"
#include "reply/exchange/XlsxWorkbook.h"
#include "reply/exchange/ZipReader.h"
#include "reply/exchange/ZipWriter.h"
#include "reply/store/SqliteDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <tuple>

namespace velmora::test {
namespace {

const QDateTime kWhen(QDate(2024, 3, 9), QTime(14, 5, 59));

/// The parts of a workbook written by hand, the way other programs lay them out.
QString workbookOf(const QString &path, const QList<std::pair<QByteArray, QByteArray>> &parts) {
    ZipWriter zip(path);
    for (const auto &[name, xml] : parts) {
        EXPECT_TRUE(zip.addBytes(name, xml, kWhen));
    }
    EXPECT_TRUE(zip.close());
    return path;
}

const QByteArray kRootRels = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/book.xml"/>
</Relationships>)";

/// The archive with an entry's stated size changed in its local header and in the directory, as a bomb that
/// understates what it inflates to would have it.
QString withStatedSize(const QString &path, const QByteArray &name, quint32 size) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray zip = file.readAll();
    const std::tuple<QByteArray, qsizetype, qsizetype> headers[] = {{QByteArray("PK\x03\x04"), 30, 22},
                                                                    {QByteArray("PK\x01\x02"), 46, 24}};
    for (const auto &[signature, nameAt, sizeAt] : headers) {
        for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 4)) {
            if (zip.mid(at + nameAt, name.size()) == name) {
                qToLittleEndian(size, zip.data() + at + sizeAt);
            }
        }
    }
    file.seek(0);
    file.write(zip);
    return path;
}

/// A workbook whose sheets are listed in another order than their parts are named, so that only the
/// relationships find the first one.
QList<std::pair<QByteArray, QByteArray>> handMade(const QByteArray &firstSheet,
                                                  const QByteArray &sharedStrings) {
    return {
        {"[Content_Types].xml",
         R"(<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>)"},
        {"_rels/.rels", kRootRels},
        {"xl/book.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="First" sheetId="2" r:id="rId7"/><sheet name="Second" sheetId="1" r:id="rId3"/></sheets></workbook>)"},
        {"xl/_rels/book.xml.rels", R"(<?xml version="1.0"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="sheets/sheet1.xml"/>
<Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/sheets/sheet2.xml"/>
<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="strings.xml"/>
<Relationship Id="rId10" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink" Target="https://example.invalid/" TargetMode="External"/>
</Relationships>)"},
        {"xl/sheets/sheet1.xml",
         R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>wrong sheet</t></is></c></row></sheetData></worksheet>)"},
        {"xl/sheets/sheet2.xml", firstSheet},
        {"xl/strings.xml", sharedStrings},
    };
}

const QByteArray kStrings = R"(<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="5" uniqueCount="5">
<si><t>Category</t></si>
<si><r><rPr><b/></rPr><t xml:space="preserve">Rich </t></r><r><t>文字</t></r><rPh sb="0" eb="1"><t>ぶんじ</t></rPh></si>
<si><t>line one_x000D_
line two</t></si>
<si><t>_x005F_x0041_ stays, _x0041_ is A</t></si>
<si><t>组</t></si>
</sst>)";

const QByteArray kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<dimension ref="A1:B2"/>
<cols><col min="1" max="2" width="20"/><col min="3" max="4" width="70"/></cols>
<sheetData>
<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="inlineStr"><is><t>Title</t></is></c></row>
<row r="2"><c r="A2" t="s"><v>4</v></c><c r="B2" t="inlineStr"><is><r><t>in</t></r><r><rPr><i/></rPr><t>line</t></r></is></c><c r="C2" t="s"><v>1</v></c></row>
<row r="5"><c r="A5" t="s"><v>4</v></c><c r="C5" t="s"><v>2</v></c><c r="D5" t="str"><f>CONCAT("/tmp/a",",/tmp/b")</f><v>/tmp/a,,/tmp/b, </v></c></row>
<row r="9"><c r="B9"><v>7</v></c><c><v>0.10000000000000001</v></c><c t="b"><v>1</v></c><c r="F9" s="3"/></row>
<row><c r="C10" t="s"><v>3</v></c><c r="D10"><f>1+1</f></c></row>
</sheetData></worksheet>)";

TEST(XlsxReader, ReadsWhatOtherWritersWrite) {
    QTemporaryDir dir;
    QString why;
    const std::optional<XlsxWorkbook> book = XlsxWorkbook::open(
        workbookOf(dir.filePath(QStringLiteral("other.xlsx")), handMade(kSheet, kStrings)), &why);
    ASSERT_TRUE(book) << why.toStdString();
    EXPECT_EQ(book->worksheetNames(), (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
    const std::optional<XlsxWorksheet> sheet = book->worksheet(0, &why);
    ASSERT_TRUE(sheet) << why.toStdString();
    EXPECT_EQ(sheet->rowCount(), 10);
    EXPECT_EQ(sheet->columnCount(), 4) << "the widths count; a styled empty cell does not";
    EXPECT_EQ(sheet->rowNumbers(), (QList<qint64>{1, 2, 5, 9, 10}));
    const QList<std::pair<const char *, std::optional<QString>>> cells = {
        {"A1", QStringLiteral("Category")},
        {"B1", QStringLiteral("Title")},
        {"B2", QStringLiteral("inline")},
        {"C2", QStringLiteral("Rich 文字")},
        {"C5", QStringLiteral("line one\r\nline two")},
        {"D5", QStringLiteral("/tmp/a,,/tmp/b, ")},
        {"B9", QStringLiteral("7")},
        {"C9", QStringLiteral("0.1")},
        {"D9", QStringLiteral("TRUE")},
        {"C10", QStringLiteral("_x0041_ stays, A is A")},
        {"F9", std::nullopt},
        {"D10", std::nullopt},
        {"A3", std::nullopt},
        {"nonsense", std::nullopt},
    };
    for (const auto &[reference, text] : cells) {
        EXPECT_EQ(sheet->cellString(QString::fromLatin1(reference)), text) << reference;
    }
}

class Spreadsheet : public StoreFixture {
protected:
    [[nodiscard]] QString folder() const { return m_dir.path(); }
};

TEST_F(Spreadsheet, AnExportImportsBackUnchanged) {
    ASSERT_TRUE(store.addReplyGroupWithName(QStringLiteral("second by sort")));
    ASSERT_TRUE(store.addReplyGroupWithName(QStringLiteral("工作")));
    const QList<ReplyGroupModel> groups = store.getReplyGroups();
    const QList<std::pair<QString, QString>> texts = {
        {QStringLiteral("中文"), QStringLiteral("你好，世界 😀")},
        {QStringLiteral("007"), QStringLiteral("=1+1")},
        {QStringLiteral("lines"), QStringLiteral("one\ntwo\r\nthree\rfour\tfive")},
        {QStringLiteral("looks escaped"), QStringLiteral("_x0041_ and _x005F_ and \x01 control")},
        {QStringLiteral("0012"), QStringLiteral("1.50")},
    };
    for (const auto &[title, text] : texts) {
        ASSERT_TRUE(store.addReplyWithTitle(title, AttributedText(text), {}, groups[1]));
    }
    const QList<QUrl> files = {QUrl::fromLocalFile(QStringLiteral("/tmp/one.txt")),
                               QUrl::fromLocalFile(QStringLiteral("/tmp/两 个.pdf")),
                               QUrl::fromLocalFile(QStringLiteral("/tmp/three"))};
    ASSERT_TRUE(store.addReplyWithTitle(QStringLiteral("files"), AttributedText(QStringLiteral("see")), files,
                                        groups[0]));

    const ExchangeOutcome exported = KXExcelTools::exportWorkbook(store, folder(), kWhen);
    ASSERT_TRUE(exported.success) << exported.detail.toStdString();
    EXPECT_EQ(exported.path, folder() + QStringLiteral("/Velmora_2024_03_09_14_05_59.xlsx"));
    EXPECT_EQ(
        QDir(folder()).entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase),
        (QStringList{QStringLiteral("reply.sqlite"), QStringLiteral("Velmora_2024_03_09_14_05_59.xlsx")}))
        << "no partial file stays";

    const std::optional<XlsxWorkbook> book = XlsxWorkbook::open(exported.path);
    ASSERT_TRUE(book);
    const std::optional<XlsxWorksheet> sheet = book->worksheet(0);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->cellString(u"A1"), QStringLiteral("Category"));
    EXPECT_EQ(sheet->cellString(u"D1"), QStringLiteral("Files"));
    EXPECT_EQ(sheet->cellString(u"A2"), QStringLiteral("second by sort")) << "groups in their sort order";
    EXPECT_EQ(sheet->cellString(u"D2"), QStringLiteral("/tmp/one.txt,/tmp/两 个.pdf,/tmp/three"));

    // What other readers see of the layout: frozen panes, widths, the bold grey header.
    std::optional<ZipReader> zip = ZipReader::open(exported.path);
    ASSERT_TRUE(zip);
    const QString xml = QString::fromUtf8(*zip->readAll(*zip->find("xl/worksheets/sheet1.xml"), 1 << 24));
    EXPECT_TRUE(xml.contains(QStringLiteral(
        R"(<pane xSplit="4" ySplit="1" topLeftCell="E2" activePane="bottomRight" state="frozen"/>)")))
        << xml.left(800).toStdString();
    for (const char *column : {R"(<col min="1" max="1" width="20.)", R"(<col min="2" max="2" width="20.)",
                               R"(<col min="3" max="3" width="70.)", R"(<col min="4" max="4" width="70.)"}) {
        EXPECT_TRUE(xml.contains(QLatin1String(column))) << column;
    }
    const QString styles = QString::fromUtf8(*zip->readAll(*zip->find("xl/styles.xml"), 1 << 24));
    EXPECT_TRUE(styles.contains(QStringLiteral("<b/>")));
    EXPECT_TRUE(styles.contains(QStringLiteral(R"(rgb="FFAAAAAA")")));
    EXPECT_TRUE(styles.contains(QStringLiteral(R"(wrapText="1")")));

    QTemporaryDir other;
    KXCacheTools imported(other.filePath(QStringLiteral("reply.sqlite")));
    const ExchangeOutcome outcome = KXExcelTools::importWorkbook(imported, exported.path);
    ASSERT_TRUE(outcome.success) << outcome.detail.toStdString();
    EXPECT_EQ(outcome.messageKey, QStringLiteral("Import Complete"));
    EXPECT_EQ(replyRows(imported), replyRows(store));
    const ReplyModel first = imported.getAllReplysWithGroup(imported.getReplyGroups()[1]).first();
    ASSERT_EQ(first.content.runs().size(), 1);
    EXPECT_EQ(first.content.runs()[0].style.fontSize, 12.0);

    const ExchangeOutcome templ = KXExcelTools::exportTemplate(folder());
    ASSERT_TRUE(templ.success);
    EXPECT_EQ(templ.messageKey, QStringLiteral("Download Complete"));
    const std::optional<XlsxWorksheet> empty = XlsxWorkbook::open(templ.path)->worksheet(0);
    EXPECT_EQ(empty->rowCount(), 1);
    EXPECT_EQ(empty->columnCount(), 4);
    EXPECT_EQ(KXExcelTools::importWorkbook(imported, templ.path).messageKey, QStringLiteral("File is empty"));
}

TEST_F(Spreadsheet, ATextTooLongForACellFailsTheExportButTheOtherRowsAreWritten) {
    ASSERT_TRUE(store.addReplyGroupWithName(QStringLiteral("g")));
    const ReplyGroupModel group = store.getReplyGroups().first();
    ASSERT_TRUE(store.addReplyWithTitle(QStringLiteral("before"), AttributedText(QStringLiteral("short")), {},
                                        group));
    ASSERT_TRUE(store.addReplyWithTitle(QStringLiteral("long"),
                                        AttributedText(QString(40000, QLatin1Char('x'))), {}, group));
    ASSERT_TRUE(
        store.addReplyWithTitle(QStringLiteral("after"), AttributedText(QStringLiteral("short")), {}, group));
    const ExchangeOutcome outcome = KXExcelTools::exportWorkbook(store, folder(), kWhen);
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.messageKey, QStringLiteral("Export Failed"));
    const std::optional<XlsxWorksheet> sheet = XlsxWorkbook::open(outcome.path)->worksheet(0);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->cellString(u"B4"), QStringLiteral("after"));
    EXPECT_EQ(sheet->cellString(u"C3"), std::nullopt);
}

TEST_F(Spreadsheet, RowsFindTheirGroupsAndFiles) {
    const QByteArray sheet =
        R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="inlineStr"><is><t>Category</t></is></c><c r="D1" t="inlineStr"><is><t>Files</t></is></c></row>
<row r="2"><c r="C2" t="inlineStr"><is><t>no group named</t></is></c><c r="D2" t="inlineStr"><is><t> /tmp/a ,, /tmp/b,
, </t></is></c></row>
<row r="3"><c r="A3" t="inlineStr"><is><t>New</t></is></c><c r="B3" t="inlineStr"><is><t>title only</t></is></c></row>
<row r="4"><c r="A4" t="inlineStr"><is><t>new</t></is></c><c r="C4" t="inlineStr"><is><t>other case</t></is></c></row>
<row r="5"><c r="A5" t="inlineStr"><is><t>New</t></is></c><c r="C5" t="inlineStr"><is><t>same group</t></is></c></row>
</sheetData></worksheet>)";
    QTemporaryDir dir;
    const QString path = workbookOf(dir.filePath(QStringLiteral("rows.xlsx")), handMade(sheet, "<sst/>"));
    const ExchangeOutcome outcome = KXExcelTools::importWorkbook(store, path);
    ASSERT_TRUE(outcome.success) << outcome.detail.toStdString();
    EXPECT_EQ(groupNames(),
              (QStringList{QStringLiteral("Common"), QStringLiteral("New"), QStringLiteral("new")}));
    EXPECT_EQ(replyRows(store), (QStringList{
                                    QStringLiteral("Common ¦  ¦ no group named ¦ /tmp/a|/tmp/b"),
                                    QStringLiteral("New ¦  ¦ same group ¦ "),
                                    QStringLiteral("new ¦  ¦ other case ¦ "),
                                }));
}

TEST_F(Spreadsheet, ARowTheStoreRefusesKeepsNothingOfTheImport) {
    ASSERT_TRUE(store.addReplyGroupWithName(QStringLiteral("kept")));
    {
        // The store refuses one title, as a full or failing disk would refuse any row.
        SqliteDatabase db(file());
        ASSERT_TRUE(
            db.exec("create trigger refuse before insert on t_reply when cast(new.title as text) = 'bad' "
                    "begin select raise(abort, 'refused'); end"));
    }
    store.openReplyDB();
    const QByteArray sheet =
        R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="D1" t="inlineStr"><is><t>Files</t></is></c></row>
<row r="2"><c r="A2" t="inlineStr"><is><t>made</t></is></c><c r="C2" t="inlineStr"><is><t>fine</t></is></c></row>
<row r="3"><c r="B3" t="inlineStr"><is><t>bad</t></is></c><c r="C3" t="inlineStr"><is><t>refused</t></is></c></row>
</sheetData></worksheet>)";
    QTemporaryDir dir;
    const ExchangeOutcome outcome = KXExcelTools::importWorkbook(
        store, workbookOf(dir.filePath(QStringLiteral("bad.xlsx")), handMade(sheet, "<sst/>")));
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.messageKey, QStringLiteral("Import Failed"));
    EXPECT_EQ(groupNames(), QStringList{QStringLiteral("kept")});
    EXPECT_EQ(replyRows(store), QStringList());
}

// How long each of these takes is measured by bench_spreadsheet; here, what they say and that they change
// nothing.
TEST_F(Spreadsheet, FilesThatAreNoWorkbooksEndWithTheirMessageAndChangeNothing) {
    ASSERT_TRUE(store.addReplyGroupWithName(QStringLiteral("kept")));
    QTemporaryDir dir;
    QFile text(dir.filePath(QStringLiteral("text.xlsx")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Category,Title,Content,Files\n");
    text.close();
    const QString good = workbookOf(dir.filePath(QStringLiteral("good.xlsx")), handMade(kSheet, kStrings));
    QFile whole(good);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    QFile truncated(dir.filePath(QStringLiteral("truncated.xlsx")));
    ASSERT_TRUE(truncated.open(QIODevice::WriteOnly));
    truncated.write(whole.readAll().chopped(40));
    truncated.close();
    QByteArray bomb =
        R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="2"><c r="A2" t="inlineStr"><is><t>)";
    bomb.append(QByteArray(300 << 20, 'a'));
    const QByteArray far =
        R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1048576"><c r="XFD1048576" t="inlineStr"><is><t>far</t></is></c></row></sheetData></worksheet>)";
    const QByteArray beyond =
        R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row><c r="XFE1"><v>1</v></c></row></sheetData></worksheet>)";
    const QByteArray entity =
        R"(<?xml version="1.0"?><!DOCTYPE x [<!ENTITY a "aaaaaaaaaa">]><worksheet><sheetData/></worksheet>)";
    const QByteArray narrow =
        R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="2"><c r="C2" t="inlineStr"><is><t>x</t></is></c></row></sheetData></worksheet>)";
    struct Case {
        const char *what;
        QString path;
        QString key;
    };
    const QList<Case> cases = {
        {"no workbook", text.fileName(), QStringLiteral("Open file failed")},
        {"missing", dir.filePath(QStringLiteral("none.xlsx")), QStringLiteral("Open file failed")},
        {"truncated", truncated.fileName(), QStringLiteral("Open file failed")},
        {"zip bomb", workbookOf(dir.filePath(QStringLiteral("bomb.xlsx")), handMade(bomb, "<sst/>")),
         QStringLiteral("Open file failed")},
        {"zip bomb that understates its size",
         withStatedSize(workbookOf(dir.filePath(QStringLiteral("liar.xlsx")), handMade(bomb, "<sst/>")),
                        "xl/sheets/sheet2.xml", 4096),
         QStringLiteral("Open file failed")},
        {"beyond the last column",
         workbookOf(dir.filePath(QStringLiteral("beyond.xlsx")), handMade(beyond, "<sst/>")),
         QStringLiteral("Open file failed")},
        {"a document type", workbookOf(dir.filePath(QStringLiteral("dtd.xlsx")), handMade(entity, "<sst/>")),
         QStringLiteral("Open file failed")},
        {"three columns", workbookOf(dir.filePath(QStringLiteral("narrow.xlsx")), handMade(narrow, "<sst/>")),
         QStringLiteral("File content error")},
        {"only XFD1048576", workbookOf(dir.filePath(QStringLiteral("far.xlsx")), handMade(far, "<sst/>")),
         QStringLiteral("Import Complete")},
    };
    for (const Case &item : cases) {
        const ExchangeOutcome outcome = KXExcelTools::importWorkbook(store, item.path);
        EXPECT_EQ(outcome.messageKey, item.key) << item.what << ": " << outcome.detail.toStdString();
        EXPECT_EQ(groupNames(), QStringList{QStringLiteral("kept")}) << item.what;
        EXPECT_TRUE(store.getAllReplysWithGroup(store.getReplyGroups().first()).isEmpty()) << item.what;
    }
}

} // namespace
} // namespace velmora::test
