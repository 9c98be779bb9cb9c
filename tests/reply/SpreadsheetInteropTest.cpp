// Workbooks crossing over to other spreadsheet programs and back: openpyxl reads what we write, and we import
// what openpyxl writes and what LibreOffice saves.
#include "StoreFixture.h"
#include "reply/exchange/KXExcelTools.h"
#include "support/Python.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace velmora::test {
namespace {

const QDateTime kWhen(QDate(2024, 3, 9), QTime(14, 5, 59));

/// Texts that a spreadsheet program would turn into numbers, formulas or something else if they were not
/// kept as text: (title, content). A carriage return is stored as the escape "_x000D_", which openpyxl
/// leaves undecoded, so these break lines with line feeds alone.
const QList<std::pair<QString, QString>> kTexts = {
    {QStringLiteral("007"), QStringLiteral("=1+1")},
    {QStringLiteral("中文 😀"), QStringLiteral("第一行\n第二行\n第三行")},
    {QStringLiteral("1.50"), QStringLiteral("TRUE")},
};

/// What openpyxl sees of the first sheet of each workbook whose path is a line of the input.
const QString kDescribe = QStringLiteral(R"(
import json, sys, openpyxl
out = []
for path in sys.stdin.read().split("\n"):
    ws = openpyxl.load_workbook(path).worksheets[0]
    header = [ws.cell(1, c) for c in range(1, 5)]
    out.append({
        "headers": [c.value for c in header],
        "bold": [bool(c.font.b) for c in header],
        "fill": [c.fill.fgColor.rgb for c in header],
        "widths": [ws.column_dimensions[l].width for l in "ABCD"],
        "frozen": ws.freeze_panes,
        "rows": [[[ws.cell(r, c).value, ws.cell(r, c).data_type, bool(ws.cell(r, c).alignment.wrap_text)]
                  for c in range(1, 5)] for r in range(2, ws.max_row + 1)],
    })
print(json.dumps(out))
)");

using SpreadsheetInterop = StoreFixture;

TEST_F(SpreadsheetInterop, OpenpyxlReadsOurExportAndTemplateAsWritten) {
    ASSERT_TRUE(store.addReplyGroupWithName(QStringLiteral("工作")));
    const ReplyGroupModel group = store.getReplyGroups().first();
    for (const auto &[title, text] : kTexts) {
        ASSERT_TRUE(store.addReplyWithTitle(title, AttributedText(text), {}, group));
    }
    ASSERT_TRUE(store.addReplyWithTitle(QStringLiteral("files"), AttributedText(QStringLiteral("see")),
                                        {QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt")),
                                         QUrl::fromLocalFile(QStringLiteral("/tmp/两 个.pdf"))},
                                        group));
    const ExchangeOutcome exported = KXExcelTools::exportWorkbook(store, m_dir.path(), kWhen);
    ASSERT_TRUE(exported.success) << exported.detail.toStdString();
    const ExchangeOutcome templ = KXExcelTools::exportTemplate(m_dir.path());
    ASSERT_TRUE(templ.success);

    const std::optional<QByteArray> seen =
        runPython(kDescribe, (exported.path + u'\n' + templ.path).toUtf8());
    ASSERT_TRUE(seen);
    const QJsonArray books = QJsonDocument::fromJson(*seen).array();
    ASSERT_EQ(books.size(), 2) << seen->constData();
    for (const auto &value : books) {
        const QJsonObject book = value.toObject();
        EXPECT_EQ(book[u"headers"].toArray(),
                  (QJsonArray{QStringLiteral("Category"), QStringLiteral("Title"), QStringLiteral("Content"),
                              QStringLiteral("Files")}));
        EXPECT_EQ(book[u"bold"].toArray(), (QJsonArray{true, true, true, true}));
        EXPECT_EQ(book[u"fill"].toArray()[0].toString(), QStringLiteral("FFAAAAAA"));
        // The file holds the width with the padding of the column's font; people read the whole number.
        const QJsonArray widths = book[u"widths"].toArray();
        const QList<int> stated = {20, 20, 70, 70};
        for (qsizetype column = 0; column < 4; ++column) {
            EXPECT_EQ(int(widths[column].toDouble()), stated[column]) << "column " << column;
        }
        EXPECT_EQ(book[u"frozen"].toString(), QStringLiteral("E2"))
            << "row 1 and columns A to D stay in view";
    }
    EXPECT_TRUE(books[1].toObject()[u"rows"].toArray().isEmpty()) << "the template has the header alone";

    const QJsonArray rows = books[0].toObject()[u"rows"].toArray();
    ASSERT_EQ(rows.size(), kTexts.size() + 1) << seen->constData();
    for (qsizetype i = 0; i < kTexts.size(); ++i) {
        const QJsonArray row = rows[i].toArray();
        const QList<QString> expected = {QStringLiteral("工作"), kTexts[i].first, kTexts[i].second};
        for (qsizetype column = 0; column < 3; ++column) {
            const QJsonArray cell = row[column].toArray();
            EXPECT_EQ(cell[0].toString(), expected[column]) << "row " << i + 2 << " column " << column;
            EXPECT_EQ(cell[1].toString(), QStringLiteral("s")) << "text, not a number or formula";
        }
        EXPECT_TRUE(row[2].toArray()[2].toBool()) << "the content wraps";
        EXPECT_TRUE(row[3].toArray()[0].isNull()) << "no files, no cell";
    }
    EXPECT_EQ(rows.last().toArray()[3].toArray()[0].toString(), QStringLiteral("/tmp/a.txt,/tmp/两 个.pdf"));
}

TEST_F(SpreadsheetInterop, AWorkbookWrittenByOpenpyxlImports) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("openpyxl.xlsx"));
    // Texts are set as text, as a person types them into a text column; a number and a formula without a
    // cached result come as they would from a sheet that was filled by hand.
    const QString write = QStringLiteral(R"py(
import sys, openpyxl
wb = openpyxl.Workbook()
ws = wb.active
ws.append(["Category", "Title", "Content", "Files"])
rows = [["工作", "007", "=1+1", None],
        ["工作", "中文 😀", "第一行\n第二行", "/tmp/a.txt, /tmp/两 个.pdf"],
        [None, "no group", "to the first group", None],
        ["Numbers", "a number", 42, None],
        ["Numbers", "a formula", "=LEN(B5)", None]]
for row in rows:
    ws.append(row)
for ref in ("B2", "C2", "B3", "C3"):
    ws[ref].data_type = "s"
ws.column_dimensions["D"].width = 70
wb.save(sys.stdin.read())
)py");
    ASSERT_TRUE(runPython(write, path.toUtf8()));
    const ExchangeOutcome outcome = KXExcelTools::importWorkbook(store, path);
    ASSERT_TRUE(outcome.success) << outcome.detail.toStdString();
    EXPECT_EQ(replyRows(store),
              (QStringList{
                  QStringLiteral("工作 ¦ 007 ¦ =1+1 ¦ "),
                  QStringLiteral("工作 ¦ 中文 😀 ¦ 第一行\n第二行 ¦ /tmp/a.txt|/tmp/两 个.pdf"),
                  QStringLiteral("工作 ¦ no group ¦ to the first group ¦ "),
                  QStringLiteral("Numbers ¦ a number ¦ 42 ¦ "),
              }))
        << "a formula that was never calculated holds no text, so its row adds nothing";
}

TEST_F(SpreadsheetInterop, AWorkbookSavedByLibreOfficeImports) {
    // Written by openpyxl and saved again by LibreOffice Calc 7.4 (soffice --headless --convert-to xlsx):
    // its own shared strings (a rich one among them, line breaks as character references), styles on every
    // cell, no column widths, and a second sheet that is not read.
    const QString fixture =
        QStringLiteral(VELMORA_SOURCE_DIR "/tests/reply/fixtures/saved-by-libreoffice.xlsx");
    const ExchangeOutcome outcome = KXExcelTools::importWorkbook(store, fixture);
    ASSERT_TRUE(outcome.success) << outcome.detail.toStdString();
    EXPECT_EQ(replyRows(store), (QStringList{
                                    QStringLiteral("工作 ¦ 007 ¦ =1+1 ¦ "),
                                    QStringLiteral("工作 ¦ emoji 😀 ¦ 第一行\n第二行 ¦ "),
                                    QStringLiteral("工作 ¦ files ¦ see attached ¦ /tmp/a.txt|/tmp/两 个.pdf"),
                                    QStringLiteral("Other ¦ number ¦ 42 ¦ "),
                                }));
}

} // namespace
} // namespace velmora::test
