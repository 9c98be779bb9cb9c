#pragma once

#include "widgets/appearance/ThemeColor.h"
#include "widgets/image/ImageView.h"

#include <QIcon>
#include <QImage>
#include <QString>

#include <optional>

namespace velmora {

/// The named pictures of the account windows: SVG artwork in resources/images, built into the account
/// library and drawn by the program's one picture lookup (`ImageTools::named`).
namespace AccountImages {
/// The picture at its own size; none when there is no such picture.
[[nodiscard]] std::optional<QImage> named(const QString &name);
/// The picture for a button; a null icon when there is none.
[[nodiscard]] QIcon icon(const QString &name);
/// The picture's shape in the colour, resolved for `view`'s light or dark; none when there is no picture.
[[nodiscard]] std::optional<QImage> tinted(const QString &name, const ThemeColor &color, const QWidget *view);
/// A new image view showing the picture, fitted by the scaling.
[[nodiscard]] ImageView *view(const QString &name, ImageScaling scaling = ImageScaling::ProportionallyDown,
                              QWidget *parent = nullptr);
} // namespace AccountImages

} // namespace velmora
