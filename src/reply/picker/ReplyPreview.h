#pragma once

#include "reply/picker/TextSpan.h"
#include "reply/store/ReplyModel.h"

#include <QColor>

namespace velmora {

/// How a reply reads in one line of a list, and the labels of the rows.
namespace ReplyPreview {

/// The accent of the reply windows: titles and shortcut labels.
inline const QColor kAccent = QColor(107, 181, 176);
/// The size of the preview's text, in points.
inline constexpr double kFontSize = 13;
/// More of a long text than this never shows in one line; the rest is not laid out.
inline constexpr qsizetype kMaxPreviewLength = 400;

/// The title in the accent colour; two blanks when there is a title; the text, each picture as " [/Image] "
/// and each line break as a blank; " [/File]" when there are files. Texts are the localized ones.
[[nodiscard]] StyledLine previewOf(const ReplyModel &reply);
/// The text as stored, line breaks kept and each picture as its U+FFFC, cut after a few thousand characters.
[[nodiscard]] QString toolTipOf(const ReplyModel &reply);

/// The shortcut label of a row (from 0): "⌃ + 1" with the glyph of the digit keys' modifier for rows 0 to 8,
/// the bare number from row 9 on, or always when the digits need no modifier (`numberFlags` 0). A word that
/// is no single modifier has no glyph: " + 1".
[[nodiscard]] QString sortStringForRow(qsizetype row, quint64 numberFlags);

} // namespace ReplyPreview

} // namespace velmora
