#pragma once

#include "reply/exchange/XlsxWorksheet.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace velmora {

class ZipReader;

/// A workbook package read from a file that comes from outside: the workbook part is found through the
/// package's relationships, its sheets in the order it lists them, each sheet's part through the workbook's
/// relationships, and the shared strings likewise. Every part is bounded as it is inflated (XlsxPart).
class XlsxWorkbook {
public:
    /// At most this many shared strings.
    static constexpr qsizetype kMaxSharedStrings = 4'000'000;

    /// Absent, with `why`, when the file is no workbook package or is damaged.
    [[nodiscard]] static std::optional<XlsxWorkbook> open(const QString &path, QString *why = nullptr);

    /// The sheets' names in the workbook's order.
    [[nodiscard]] QStringList worksheetNames() const { return m_names; }
    /// Reads a sheet; absent, with `why`, when it is damaged or out of bounds.
    [[nodiscard]] std::optional<XlsxWorksheet> worksheet(qsizetype index, QString *why = nullptr) const;

private:
    XlsxWorkbook() = default;

    std::shared_ptr<ZipReader> m_zip;
    QStringList m_names;
    QStringList m_parts;
    QStringList m_shared;
};

} // namespace velmora
