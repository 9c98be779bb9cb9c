#pragma once

#include <QImage>

#include <functional>
#include <optional>

class QObject;

namespace velmora {

/// How a picture is blurred.
struct BlurOptions {
    /// The Gaussian's standard deviation, in points of the picture.
    double radius = 10;
    /// How much of the blurred picture shows over the sharp one, 0 to 1 (larger values count as 1).
    double strength = 1;
    /// Where the blur shows: white blurred, black sharp, grey between, stretched over the picture. None:
    /// everywhere.
    std::optional<QImage> mask;
    /// Repeat the edge pixels outward before blurring, so the edges do not fade toward transparency.
    bool clampToExtent = true;
    /// Keep the picture's own size; otherwise the result grows by the reach of the blur on every side.
    bool keepSourceExtent = true;
};

/// A blurred copy of the picture, in the picture's own density. The picture itself for a radius or strength
/// of 0 or less; none for a radius or strength that is not a finite number, a null picture or a mask without
/// area. It takes time in proportion to the picture's pixels: off the main thread, use `blurredLater`.
[[nodiscard]] std::optional<QImage> blurred(const QImage &image, const BlurOptions &options = {});

/// `blurred` on the worker pool; the completion gets the result on the main thread, unless `context` (an
/// object of the main thread) has gone by then.
void blurredLater(const QImage &image, const BlurOptions &options, const QObject *context,
                  std::function<void(const std::optional<QImage> &)> completion);

} // namespace velmora
