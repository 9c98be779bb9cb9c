#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace velmora {

class ZipReader;

/// The cells of one worksheet, each read as text: shared, inline and rich strings (their runs joined),
/// numbers (as short as they read back the same), formula results, booleans ("TRUE", "FALSE") and error
/// values. A value; made by XlsxWorkbook.
class XlsxWorksheet {
public:
    /// A sheet holds at most this many cells with values; a larger one is refused.
    static constexpr qsizetype kMaxCells = 4'000'000;

    /// The highest row that holds a cell; 0 for an empty sheet.
    [[nodiscard]] qint64 rowCount() const { return m_rows; }
    /// The highest column that holds a cell or is given a width; 0 for none.
    [[nodiscard]] qint64 columnCount() const { return m_columns; }
    /// The rows that hold cells with values, ascending: a sparse sheet is walked without visiting the gaps.
    [[nodiscard]] const QList<qint64> &rowNumbers() const { return m_rowNumbers; }

    /// The text of the cell at an "A1" reference; absent for a missing or empty cell or a bad reference.
    [[nodiscard]] std::optional<QString> cellString(QStringView reference) const;
    [[nodiscard]] std::optional<QString> cellString(qint64 row, qint64 column) const;

    /// Reads the sheet part with the workbook's shared strings; absent, with `why`, when it is damaged or
    /// beyond the bounds.
    [[nodiscard]] static std::optional<XlsxWorksheet> read(ZipReader &zip, const QString &part,
                                                           const QStringList &sharedStrings, QString *why);

    /// Where a cell is kept.
    [[nodiscard]] static quint64 key(qint64 row, qint64 column) {
        return (quint64(row) << 16) | quint64(column);
    }

private:
    QHash<quint64, QString> m_cells;
    QList<qint64> m_rowNumbers;
    qint64 m_rows = 0;
    qint64 m_columns = 0;
};

} // namespace velmora
