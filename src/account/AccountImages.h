#pragma once

#include <QIcon>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <optional>

class QColor;

namespace velmora {

/// The named pictures of the account windows, drawn from the SVG artwork built into the program. A picture
/// is drawn afresh for each size and density, so it is sharp wherever it stands.
namespace AccountImages {
/// Whether there is artwork of that name.
[[nodiscard]] bool exists(const QString &name);
/// The artwork's own size in points; none when there is no such picture.
[[nodiscard]] std::optional<QSizeF> naturalSize(const QString &name);
/// The picture filling `size` points at the density (its shape stretched to that size); a null image when
/// there is no such picture or the size has no area. With a tint, the picture's shape in that colour.
[[nodiscard]] QImage image(const QString &name, QSizeF size, double scale,
                           const std::optional<QColor> &tint = std::nullopt);

/// The picture as an icon for buttons, drawn at whatever size the button gives it; a null icon when there is
/// no such picture.
[[nodiscard]] QIcon icon(const QString &name);

/// A template picture is a shape, drawn in the foreground colour of wherever it is shown. The mark is kept
/// per name for the whole program, so every view that later shows the picture draws it so.
void setTemplate(const QString &name, bool isTemplate);
[[nodiscard]] bool isTemplate(const QString &name);
} // namespace AccountImages

} // namespace velmora
