#pragma once

#include "platform/archive/AttributedText.h"

#include <QList>

#include <optional>

namespace velmora {

/// One stretch of styled text whose look is the same throughout: text of one style, or one picture.
struct AttributeRun {
    qsizetype start = 0;
    qsizetype length = 0;
    /// Set when the stretch is a picture (its one U+FFFC).
    std::optional<TextPicture> picture;

    friend bool operator==(const AttributeRun &, const AttributeRun &) = default;
};

/// The text's stretches from start to end: each picture alone, and between them the longest stretches of one
/// style. Empty for an empty text.
[[nodiscard]] QList<AttributeRun> attributeRuns(const AttributedText &text);

} // namespace velmora
