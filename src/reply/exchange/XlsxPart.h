#pragma once

#include "reply/exchange/ZipReader.h"

#include <QString>
#include <QXmlStreamReader>

#include <functional>
#include <memory>
#include <optional>

namespace velmora {

/// One XML part of a workbook package, read as it is inflated: the part never sits whole in memory, and its
/// size is bounded by what its compressed size can honestly give, so a bomb ends early.
namespace XlsxPart {

/// No part of a workbook inflates beyond this.
inline constexpr quint64 kMaxBytes = 1024ULL * 1024 * 1024;
/// Nor beyond this many times its compressed size (plus a little): XML that packs tighter is no sheet.
inline constexpr quint64 kMaxRatio = 200;

/// What a part may inflate to.
[[nodiscard]] quint64 limitFor(const ZipReader::Entry &entry);

/// Streams the part's tokens to `token` (which answers false to stop with its own `why`). False when the
/// part is missing, damaged, too large, no well-formed XML, carries a document type declaration, or the
/// handler stopped.
bool parse(ZipReader &zip, const QString &name, const std::function<bool(QXmlStreamReader &)> &token,
           QString *why);

/// The text of an XML string value with its `_xHHHH_` escapes decoded: "_x000D_" is a carriage return, and
/// "_x005F_" an underscore, so "_x005F_x0041_" reads "_x0041_".
[[nodiscard]] QString unescape(const QString &text);
/// The escape that keeps a text that looks like an escape as it is, for writers.
[[nodiscard]] QString escapeLiteral(const QString &text);

/// A target of a relationship, resolved against the folder of the part that names it; absent when it leaves
/// the package.
[[nodiscard]] std::optional<QString> resolve(const QString &base, const QString &target);
/// "xl/workbook.xml" has its relationships in "xl/_rels/workbook.xml.rels".
[[nodiscard]] QString relationshipsOf(const QString &part);

/// A column's number from its letters ("A" 1, "XFD" 16384); absent for anything else.
[[nodiscard]] std::optional<qint64> columnNumber(QStringView letters);
/// Row and column of an "A1" reference; absent for anything else or beyond "XFD1048576".
[[nodiscard]] std::optional<std::pair<qint64, qint64>> cellReference(QStringView reference);

inline constexpr qint64 kMaxRow = 1048576;
inline constexpr qint64 kMaxColumn = 16384;

} // namespace XlsxPart

} // namespace velmora
