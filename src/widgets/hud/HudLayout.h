#pragma once

#include <QRectF>
#include <QSizeF>

#include <optional>

namespace velmora {

/// Where a HUD's parts go: 20 points around the content and between the mark and the text, never narrower
/// than tall. With a mark both are centred; the text alone stands at 20, 20.
struct HudLayout {
    QSizeF size;
    QRectF custom;
    QRectF text;

    /// The text's size is zero for an empty text; `custom` is none without a mark or other view.
    [[nodiscard]] static HudLayout of(std::optional<QSizeF> custom, QSizeF text);

    static constexpr double kMargin = 20;
    /// The text wraps at this width.
    static constexpr double kTextWidth = 260;
    static constexpr int kMaxLines = 10;
};

} // namespace velmora
