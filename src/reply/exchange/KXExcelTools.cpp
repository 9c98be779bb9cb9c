#include "reply/exchange/KXExcelTools.h"

#include "foundation/date/DateExtensions.h"
#include "reply/exchange/ExchangeFiles.h"
#include "reply/exchange/XlsxPart.h"
#include "reply/exchange/XlsxWorkbook.h"
#include "reply/store/KXCacheTools.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <xlsxwriter.h>

namespace velmora {

namespace {

const QString kExportFailed = QStringLiteral("Export Failed");
const QString kImportFailed = QStringLiteral("Import Failed");

QStringList headers() {
    return {KXLocalizedString(QStringLiteral("Category")), KXLocalizedString(QStringLiteral("Title")),
            KXLocalizedString(QStringLiteral("Content")), KXLocalizedString(QStringLiteral("Files"))};
}

/// A cell's text as the file holds it: carriage returns and other control characters as `_xHHHH_` (XML
/// would drop or fold them), and a text that looks like such an escape kept as it is.
QByteArray cellText(const QString &text) {
    QString escaped = XlsxPart::escapeLiteral(text);
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        const char16_t c = escaped[i].unicode();
        if ((c < 0x20 && c != '\t' && c != '\n') || c == 0xFFFE || c == 0xFFFF) {
            const QString escape = QStringLiteral("_x%1_").arg(
                QString::number(int(c), 16).toUpper().rightJustified(4, QLatin1Char('0')));
            escaped.replace(i, 1, escape);
            i += escape.size() - 1;
        }
    }
    return escaped.toUtf8();
}

/// One workbook being written, closed (and so written out) by close().
class Writer {
public:
    explicit Writer(const QString &path) : m_book(workbook_new(QFile::encodeName(path).constData())) {
        if (m_book != nullptr) {
            m_sheet = workbook_add_worksheet(m_book, nullptr);
        }
    }
    ~Writer() {
        if (m_book != nullptr) {
            workbook_close(m_book);
        }
    }
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    [[nodiscard]] bool isOpen() const { return m_sheet != nullptr; }

    /// The header row, formats, widths and frozen panes of every sheet we write.
    void layout() {
        lxw_format *header = workbook_add_format(m_book);
        format_set_bold(header);
        format_set_bg_color(header, 0xAAAAAA);
        // Every content cell wraps the same way; the workbook keeps one such format however many rows use it.
        m_wrap = workbook_add_format(m_book);
        format_set_text_wrap(m_wrap);
        const double widths[] = {20, 20, 70, 70};
        for (lxw_col_t column = 0; column < 4; ++column) {
            worksheet_set_column(m_sheet, column, column, widths[column], nullptr);
        }
        worksheet_freeze_panes(m_sheet, 1, 4);
        const QStringList titles = headers();
        for (lxw_col_t column = 0; column < 4; ++column) {
            write(0, column, titles[column], header);
        }
    }

    void write(lxw_row_t row, lxw_col_t column, const QString &text, lxw_format *format) {
        if (worksheet_write_string(m_sheet, row, column, cellText(text).constData(), format) !=
            LXW_NO_ERROR) {
            m_refused = true;
        }
    }

    [[nodiscard]] lxw_format *wrap() const { return m_wrap; }
    /// A cell that could not be written (a text beyond the cell limit).
    [[nodiscard]] bool refusedCell() const { return m_refused; }

    bool close() {
        const lxw_error closed = workbook_close(m_book);
        m_book = nullptr;
        return closed == LXW_NO_ERROR;
    }

private:
    lxw_workbook *m_book;
    lxw_worksheet *m_sheet = nullptr;
    lxw_format *m_wrap = nullptr;
    bool m_refused = false;
};

/// Writes through a hidden name in the same folder and puts the workbook in place only when it is whole.
template <typename Fill> bool writeWorkbook(const QString &path, bool *refused, Fill &&fill) {
    const QFileInfo info(path);
    const QString partial = info.path() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".partial");
    ExchangeFiles::removeEntry(partial);
    bool written = false;
    {
        Writer writer(partial);
        if (writer.isOpen()) {
            writer.layout();
            fill(writer);
            *refused = writer.refusedCell();
            written = writer.close();
        }
    }
    if (!written || !ExchangeFiles::syncFile(partial) || !ExchangeFiles::replace(partial, path)) {
        ExchangeFiles::removeEntry(partial);
        return false;
    }
    return true;
}

QString joinedPaths(const QList<QUrl> &files) {
    QStringList paths;
    for (const QUrl &file : files) {
        paths.append(file.isLocalFile() ? file.toLocalFile() : file.path());
    }
    return paths.join(QLatin1Char(','));
}

/// What one row of a sheet asks to be added.
struct Row {
    std::optional<QString> group;
    QString title;
    QString content;
    QList<QUrl> files;
};

QList<QUrl> filesOf(const QString &text) {
    QList<QUrl> files;
    for (const QString &segment : text.split(QLatin1Char(','))) {
        const QString path = segment.trimmed();
        if (!path.isEmpty()) {
            files.append(QUrl::fromLocalFile(path));
        }
    }
    return files;
}

/// Adds the rows inside the caller's transaction; false at the first that the store refuses.
bool addRows(KXCacheTools &store, const QList<Row> &rows) {
    QList<ReplyGroupModel> groups = store.getReplyGroups();
    QHash<QString, ReplyGroupModel> byName;
    auto index = [&] {
        byName.clear();
        for (auto it = groups.crbegin(); it != groups.crend(); ++it) {
            byName.insert(it->name, *it); // the first of equal names wins
        }
    };
    index();
    auto fallback = [&]() -> std::optional<ReplyGroupModel> {
        if (groups.isEmpty()) {
            if (!store.addReplyGroupWithName(KXLocalizedString(QStringLiteral("Common")))) {
                return std::nullopt;
            }
            groups = store.getReplyGroups();
            index();
        }
        return groups.isEmpty() ? std::nullopt : std::optional(groups.first());
    };
    for (const Row &row : rows) {
        std::optional<ReplyGroupModel> group;
        if (row.group) {
            const auto found = byName.constFind(*row.group);
            if (found != byName.constEnd()) {
                group = found.value();
            } else if (store.addReplyGroupWithName(*row.group)) {
                groups = store.getReplyGroups();
                index();
                if (const auto made = byName.constFind(*row.group); made != byName.constEnd()) {
                    group = made.value();
                }
            }
        }
        if (row.content.isEmpty() && row.files.isEmpty()) {
            continue;
        }
        if (!group) {
            group = fallback();
        }
        if (!group) {
            return false;
        }
        TextStyle style;
        style.fontSize = 12;
        const AttributedText content(
            row.content,
            row.content.isEmpty() ? QList<TextRun>() : QList<TextRun>{TextRun{0, row.content.size(), style}});
        if (!store.addReplyWithTitle(row.title, content, row.files, *group)) {
            return false;
        }
    }
    return true;
}

} // namespace

ExchangeOutcome KXExcelTools::exportWorkbook(KXCacheTools &store, const QString &folder,
                                             const QDateTime &now) {
    if (!ExchangeFiles::isFolder(folder)) {
        return ExchangeOutcome::failed(kExportFailed, QStringLiteral("the folder is missing"));
    }
    const QString path =
        QStringLiteral("%1/Velmora_%2.xlsx")
            .arg(folder, kit::stringValueWithFormat(now, QStringLiteral("yyyy_MM_dd_HH_mm_ss")));
    bool refused = false;
    const bool written = writeWorkbook(path, &refused, [&](Writer &writer) {
        lxw_row_t row = 1;
        for (const ReplyGroupModel &group : store.getReplyGroups()) {
            for (const ReplyModel &reply : store.getAllReplysWithGroup(group)) {
                writer.write(row, 0, group.name, nullptr);
                writer.write(row, 1, reply.title.value_or(QString()), nullptr);
                writer.write(row, 2, reply.content.plainText(), writer.wrap());
                if (!reply.files.isEmpty()) {
                    writer.write(row, 3, joinedPaths(reply.files), writer.wrap());
                }
                ++row;
            }
        }
    });
    if (!written) {
        return ExchangeOutcome::failed(kExportFailed, QStringLiteral("the workbook cannot be written"));
    }
    ExchangeOutcome outcome =
        refused ? ExchangeOutcome::failed(kExportFailed, QStringLiteral("a text does not fit its cell"))
                : ExchangeOutcome::done(QStringLiteral("Export Complete"));
    outcome.path = path;
    return outcome;
}

ExchangeOutcome KXExcelTools::exportTemplate(const QString &folder) {
    const QString path = folder + QStringLiteral("/Velmora_template.xlsx");
    bool refused = false;
    if (!ExchangeFiles::isFolder(folder) || !writeWorkbook(path, &refused, [](Writer &) {}) || refused) {
        return ExchangeOutcome::failed(QStringLiteral("Download Failed"),
                                       QStringLiteral("the template cannot be written"));
    }
    ExchangeOutcome outcome = ExchangeOutcome::done(QStringLiteral("Download Complete"));
    outcome.path = path;
    return outcome;
}

ExchangeOutcome KXExcelTools::importWorkbook(KXCacheTools &store, const QString &file) {
    QString why;
    const std::optional<XlsxWorkbook> book = XlsxWorkbook::open(file, &why);
    if (!book) {
        return ExchangeOutcome::failed(QStringLiteral("Open file failed"), why);
    }
    if (book->worksheetNames().isEmpty()) {
        return ExchangeOutcome::failed(QStringLiteral("File is empty"),
                                       QStringLiteral("the workbook has no sheet"));
    }
    const std::optional<XlsxWorksheet> sheet = book->worksheet(0, &why);
    if (!sheet) {
        return ExchangeOutcome::failed(QStringLiteral("Open file failed"), why);
    }
    if (sheet->columnCount() <= 3) {
        return ExchangeOutcome::failed(QStringLiteral("File content error"),
                                       QStringLiteral("the sheet has too few columns"));
    }
    if (sheet->rowCount() <= 1) {
        return ExchangeOutcome::failed(QStringLiteral("File is empty"),
                                       QStringLiteral("the sheet has no rows"));
    }
    QList<Row> rows;
    for (const qint64 number : sheet->rowNumbers()) {
        if (number < 2) {
            continue;
        }
        auto present = [&](qint64 column) {
            std::optional<QString> text = sheet->cellString(number, column);
            return text && !text->isEmpty() ? text : std::nullopt;
        };
        Row row;
        row.group = present(1);
        row.title = present(2).value_or(QString());
        row.content = present(3).value_or(QString());
        if (const std::optional<QString> files = present(4)) {
            row.files = filesOf(*files);
        }
        rows.append(std::move(row));
    }
    if (!store.transaction([&] { return addRows(store, rows); })) {
        return ExchangeOutcome::failed(kImportFailed, QStringLiteral("a row could not be stored"));
    }
    return ExchangeOutcome::done(QStringLiteral("Import Complete"));
}

void KXExcelTools::exportDataToExcel(const QString &path, const std::function<void(bool)> &completion) {
    const ExchangeOutcome outcome = exportWorkbook(KXCacheTools::share(), path, QDateTime::currentDateTime());
    if (completion) {
        completion(outcome.success);
    }
}

void KXExcelTools::exportExcelTemplateToDir(const QString &path,
                                            const std::function<void(bool)> &completion) {
    const ExchangeOutcome outcome = exportTemplate(path);
    if (completion) {
        completion(outcome.success);
    }
}

void KXExcelTools::importDataFromExcel(const QString &path,
                                       const std::function<void(bool, const QString &)> &completion) {
    const ExchangeOutcome outcome = importWorkbook(KXCacheTools::share(), path);
    if (completion) {
        completion(outcome.success, outcome.success ? QString() : outcome.message());
    }
}

} // namespace velmora
