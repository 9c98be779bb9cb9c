#pragma once

#include "widgets/appearance/Colors.h"
#include "widgets/controls/PlainButton.h"

namespace velmora {

// Borderless buttons that run a handler when clicked, sized to their content. All are `PlainButton::make`.

/// The kit's names.
[[nodiscard]] inline PlainButton *buttonWithImage(const QIcon &image, ClickedHandler handler) {
    return PlainButton::make(
        {.image = image, .position = ImagePosition::ImageOnly, .handler = std::move(handler)});
}
[[nodiscard]] inline PlainButton *buttonWithTitle(const QString &title, ClickedHandler handler) {
    return PlainButton::make({.title = title, .handler = std::move(handler)});
}
[[nodiscard]] inline PlainButton *buttonWithImage(const std::optional<QIcon> &image, ImagePosition position,
                                                  const std::optional<QString> &title, const QFont &font,
                                                  const ThemeColor &textColor, ClickedHandler handler) {
    return PlainButton::make({.image = image,
                              .position = position,
                              .title = title.value_or(QString()),
                              .font = font,
                              .tint = textColor,
                              .handler = std::move(handler)});
}
[[nodiscard]] inline PlainButton *buttonWithTitle(const std::optional<QString> &title, const QFont &font,
                                                  const ThemeColor &textColor, ClickedHandler handler) {
    return buttonWithImage(std::nullopt, ImagePosition::NoImage, title, font, textColor, std::move(handler));
}

/// The account side's names.
namespace Button {
[[nodiscard]] inline PlainButton *imageButton(const QIcon &image, ClickedHandler handler) {
    return buttonWithImage(image, std::move(handler));
}
[[nodiscard]] inline PlainButton *titleButton(const QString &title, ClickedHandler handler) {
    return buttonWithTitle(title, std::move(handler));
}
[[nodiscard]] inline PlainButton *titleImageButton(const QString &title, const QIcon &image,
                                                   ClickedHandler handler) {
    return PlainButton::make({.image = image, .title = title, .handler = std::move(handler)});
}
[[nodiscard]] inline PlainButton *textButton(const QString &title, const QFont &font,
                                             const ThemeColor &tint = ColorPalette::controlAccent(),
                                             ClickedHandler handler = {}) {
    return PlainButton::make({.title = title, .font = font, .tint = tint, .handler = std::move(handler)});
}
[[nodiscard]] inline PlainButton *plainButton(const std::optional<QIcon> &image, ImagePosition position,
                                              const std::optional<QString> &title, const ThemeColor &tint,
                                              const QFont &font, ClickedHandler handler) {
    return buttonWithImage(image, position, title, font, tint, std::move(handler));
}
} // namespace Button

} // namespace velmora
