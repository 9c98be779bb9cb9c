#pragma once

#include "widgets/appearance/ThemeColor.h"

#include <QFont>
#include <QList>
#include <QString>

#include <optional>

namespace velmora {

/// A piece of a label's styled line: text in its own font and colour, or the label's where absent. Always
/// plain text, never markup.
struct TextSpan {
    QString text;
    std::optional<QFont> font;
    std::optional<ThemeColor> color;

    friend bool operator==(const TextSpan &, const TextSpan &) = default;
};

using StyledLine = QList<TextSpan>;

/// The spans' texts joined.
[[nodiscard]] inline QString plainTextOf(const StyledLine &line) {
    QString text;
    for (const TextSpan &span : line) {
        text += span.text;
    }
    return text;
}

} // namespace velmora
