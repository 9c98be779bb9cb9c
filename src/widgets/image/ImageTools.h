#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>

#include <optional>

class QLabel;

namespace velmora {

/// Tinting, resizing and cropping of pictures. Sizes are in points; an image carries its pixel density, so
/// its size in points is its pixel size divided by its device pixel ratio.
namespace ImageTools {
enum class TintMode {
    /// The colour is laid over every visible pixel and the picture's transparency stays.
    Atop,
    /// The picture's shape filled with the colour, the colour's own alpha times the picture's.
    In,
};
[[nodiscard]] QImage tint(const QImage &image, const QColor &color, TintMode mode);

/// A copy drawn afresh at `size` points and the given density (default: the primary screen's, else 1): its
/// pixel size is `size` times that density, cut to whole pixels, and it reports `size` as its size in
/// points. An empty image when either size has no area.
[[nodiscard]] QImage scaled(const QImage &image, QSizeF size, std::optional<double> scale = std::nullopt);

/// The part of a picture that fills a frame of another shape: the middle band of the side that is too long.
[[nodiscard]] QRectF aspectFillSource(QSizeF image, QSizeF frame);
/// `aspectFillSource` of the image, drawn into a new image of the frame's size at the density.
[[nodiscard]] QImage aspectFilled(const QImage &image, QSizeF frame, double scale);

/// The screen density that pictures are drawn at by default.
[[nodiscard]] double defaultScale();

/// An SVG file drawn at `size` points (none: the size it gives itself) and the density; none when the file is
/// missing or is no SVG.
[[nodiscard]] std::optional<QImage> drawnVector(const QString &path, std::optional<QSizeF> size,
                                                double scale);

/// One of the program's own pictures by its name: the resource ":/images/<name>.svg" drawn at its size in
/// points and the default density, else ":/images/<name>.png"; none when there is neither. Artwork goes into
/// resources/images and into a resource file of the library that uses it, under the prefix "/images".
[[nodiscard]] std::optional<QImage> named(const QString &name);
} // namespace ImageTools

/// The kit's names. `resize` gives an image of `size` points, however dense the screen.
[[nodiscard]] inline QImage renderWithColor(const QImage &image, const QColor &color) {
    return ImageTools::tint(image, color, ImageTools::TintMode::Atop);
}
[[nodiscard]] inline QImage resize(const QImage &image, QSizeF size) {
    return ImageTools::scaled(image, size);
}
/// Replaces the label's picture by one cropped to the label's shape. The crop is drawn on a worker thread
/// from a copy taken now; it replaces the picture later, on the label's thread, unless the label has gone or
/// shows another picture by then.
void aspectFill(QLabel *view);

/// The account side's names: `tinted` fills the shape (none for a null image), `resized` as `resize`.
[[nodiscard]] inline std::optional<QImage> tinted(const QImage &image, const QColor &color) {
    if (image.isNull()) {
        return std::nullopt;
    }
    return ImageTools::tint(image, color, ImageTools::TintMode::In);
}
[[nodiscard]] inline QImage resized(const QImage &image, QSizeF size) {
    return ImageTools::scaled(image, size);
}

} // namespace velmora
