#pragma once

#include "reply/exchange/ExchangeOutcome.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace velmora {

class KXCacheTools;

/// Exchanges the whole reply library with XLSX workbooks. The sheet: row 1 is a bold header on grey
/// ("Category", "Title", "Content", "Files", localized), columns A to D are 20, 20, 70 and 70 wide, the
/// panes are frozen below row 1 and right of column D, and from row 2 each reply has a row: its group's
/// name, title, plain text (wrapped) and files' paths joined by "," (wrapped). Every cell is written as
/// text, so "007" and "=1+1" stay what they are.
///
/// Everything here runs on the caller's thread and does file work; BackupEngine runs it off the main thread.
class KXExcelTools {
public:
    KXExcelTools() = delete;

    /// Writes "<folder>/Velmora_<yyyy_MM_dd_HH_mm_ss>.xlsx", replacing a file of that name. "Export
    /// Complete" with the path; "Export Failed" when the workbook could not be written, or when a text did
    /// not fit its cell (the limit is 32,767 characters; the cell stays empty, the other rows are written).
    [[nodiscard]] static ExchangeOutcome exportWorkbook(KXCacheTools &store, const QString &folder,
                                                        const QDateTime &now);
    /// Writes "<folder>/Velmora_template.xlsx": the header row alone. "Download Complete" or "Download
    /// Failed".
    [[nodiscard]] static ExchangeOutcome exportTemplate(const QString &folder);
    /// Adds the rows of the workbook's first sheet as replies, all in one store transaction: "Import
    /// Complete"; "Open file failed" for a file that is no readable workbook; "File is empty" for no sheet or
    /// no row below the header; "File content error" for a sheet of three columns or fewer; "Import Failed"
    /// when a row could not be stored, and then nothing is kept.
    ///
    /// A row's group is the first one named exactly as column A, made when there is none; without a name it
    /// is the first group, and a library with no group gets "Common" (localized). Column D is split at ",";
    /// each path, trimmed, is a file, and an empty one is none. A row with neither text nor files
    /// adds nothing.
    [[nodiscard]] static ExchangeOutcome importWorkbook(KXCacheTools &store, const QString &file);

    /// The same three on the program's store, ending with the completion's flag (and, for the import, the
    /// localized message when it failed, empty otherwise).
    static void exportDataToExcel(const QString &path, const std::function<void(bool)> &completion = {});
    static void exportExcelTemplateToDir(const QString &path,
                                         const std::function<void(bool)> &completion = {});
    static void importDataFromExcel(const QString &path,
                                    const std::function<void(bool, const QString &)> &completion = {});
};

} // namespace velmora
