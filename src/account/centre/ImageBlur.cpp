#include "account/centre/ImageBlur.h"

#include "foundation/timing/Async.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace velmora {

namespace {

/// Premultiplied channels as floats, row after row.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::array<float, 4>> data;

    Pixels(int w, int h)
        : width(w), height(h), data(size_t(w) * size_t(h), std::array<float, 4>{0, 0, 0, 0}) {}
    std::array<float, 4> &at(int x, int y) { return data[size_t(y) * size_t(width) + size_t(x)]; }
    [[nodiscard]] const std::array<float, 4> &at(int x, int y) const {
        return data[size_t(y) * size_t(width) + size_t(x)];
    }
};

/// The picture, moved in by `margin` on every side of a larger canvas; around it its edge pixels repeated
/// (clamped) or nothing.
Pixels spread(const QImage &source, int margin, bool clamp) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Pixels canvas(image.width() + 2 * margin, image.height() + 2 * margin);
    for (int y = 0; y < canvas.height; ++y) {
        const int sy = y - margin;
        if (!clamp && (sy < 0 || sy >= image.height())) {
            continue;
        }
        const auto *line =
            reinterpret_cast<const QRgb *>(image.constScanLine(std::clamp(sy, 0, image.height() - 1)));
        for (int x = 0; x < canvas.width; ++x) {
            const int sx = x - margin;
            if (!clamp && (sx < 0 || sx >= image.width())) {
                continue;
            }
            const QRgb p = line[std::clamp(sx, 0, image.width() - 1)];
            canvas.at(x, y) = {float(qRed(p)), float(qGreen(p)), float(qBlue(p)), float(qAlpha(p))};
        }
    }
    return canvas;
}

/// One pass of a moving average of width 2r + 1 along rows (or columns); beyond the canvas the edge pixel
/// repeats when clamped, else nothing.
void boxPass(Pixels &pixels, int r, bool horizontal, bool clamp) {
    const int length = horizontal ? pixels.width : pixels.height;
    const int lines = horizontal ? pixels.height : pixels.width;
    std::vector<std::array<float, 4>> line(static_cast<size_t>(length));
    const float scale = 1.0F / float(2 * r + 1);
    for (int l = 0; l < lines; ++l) {
        auto px = [&](int i) -> std::array<float, 4> {
            if (i < 0 || i >= length) {
                if (!clamp) {
                    return {0, 0, 0, 0};
                }
                i = std::clamp(i, 0, length - 1);
            }
            return horizontal ? pixels.at(i, l) : pixels.at(l, i);
        };
        std::array<float, 4> sum{0, 0, 0, 0};
        for (int i = -r; i <= r; ++i) {
            const auto p = px(i);
            for (int c = 0; c < 4; ++c) {
                sum[c] += p[c];
            }
        }
        for (int i = 0; i < length; ++i) {
            for (int c = 0; c < 4; ++c) {
                line[static_cast<size_t>(i)][c] = sum[c] * scale;
            }
            const auto in = px(i + r + 1);
            const auto out = px(i - r);
            for (int c = 0; c < 4; ++c) {
                sum[c] += in[c] - out[c];
            }
        }
        for (int i = 0; i < length; ++i) {
            (horizontal ? pixels.at(i, l) : pixels.at(l, i)) = line[static_cast<size_t>(i)];
        }
    }
}

/// Three box passes each way come close to a Gaussian of that deviation.
void gaussian(Pixels &pixels, double sigma, bool clamp) {
    const double ideal = std::sqrt(12.0 * sigma * sigma / 3.0 + 1.0);
    const int r = std::max(1, int(std::lround((ideal - 1.0) / 2.0)));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(pixels, r, true, clamp);
        boxPass(pixels, r, false, clamp);
    }
}

/// The mask's grey for each pixel of the canvas: the mask stretched over the picture, black elsewhere.
std::vector<float> maskWeights(const QImage &mask, QSize picture, int margin, double strength) {
    QImage stretched(picture.width() + 2 * margin, picture.height() + 2 * margin, QImage::Format_RGB32);
    stretched.fill(Qt::black);
    {
        QPainter painter(&stretched);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(margin, margin), picture), mask);
    }
    std::vector<float> weights(size_t(stretched.width()) * size_t(stretched.height()));
    for (int y = 0; y < stretched.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(stretched.constScanLine(y));
        for (int x = 0; x < stretched.width(); ++x) {
            weights[size_t(y) * size_t(stretched.width()) + size_t(x)] =
                float(qGray(line[x]) / 255.0 * strength);
        }
    }
    return weights;
}

} // namespace

std::optional<QImage> blurred(const QImage &image, const BlurOptions &options) {
    if (!std::isfinite(options.radius) || !std::isfinite(options.strength)) {
        return std::nullopt;
    }
    if (options.radius <= 0) {
        return image;
    }
    const double strength = std::clamp(options.strength, 0.0, 1.0);
    if (strength <= 0) {
        return image;
    }
    if (image.isNull()) {
        return std::nullopt;
    }
    if (options.mask &&
        (options.mask->isNull() || options.mask->width() <= 0 || options.mask->height() <= 0)) {
        return std::nullopt;
    }
    const double scale = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1.0;
    const double sigma = options.radius * scale;
    // What a Gaussian reaches: the picture grows by this on each side when it may.
    const int reach = options.keepSourceExtent ? 0 : int(std::ceil(3 * sigma));
    if (double(image.width() + 2 * reach) * double(image.height() + 2 * reach) > 1e8) {
        return std::nullopt;
    }

    Pixels blur = spread(image, reach, options.clampToExtent);
    gaussian(blur, sigma, options.clampToExtent);
    const Pixels sharp = spread(image, reach, false);
    const std::vector<float> weights =
        options.mask ? maskWeights(*options.mask, image.size(), reach, strength) : std::vector<float>();

    QImage result(blur.width, blur.height, QImage::Format_ARGB32_Premultiplied);
    if (result.isNull()) {
        return std::nullopt;
    }
    for (int y = 0; y < blur.height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < blur.width; ++x) {
            const float w =
                weights.empty() ? float(strength) : weights[size_t(y) * size_t(blur.width) + size_t(x)];
            const auto &b = blur.at(x, y);
            const auto &s = sharp.at(x, y);
            std::array<int, 4> c{};
            for (int i = 0; i < 4; ++i) {
                c[size_t(i)] =
                    std::clamp(int(std::lround(b[size_t(i)] * w + s[size_t(i)] * (1 - w))), 0, 255);
            }
            // Premultiplied: no channel may exceed the alpha.
            line[x] = qRgba(std::min(c[0], c[3]), std::min(c[1], c[3]), std::min(c[2], c[3]), c[3]);
        }
    }
    result.setDevicePixelRatio(scale);
    return result;
}

void blurredLater(const QImage &image, const BlurOptions &options, const QObject *context,
                  std::function<void(const std::optional<QImage> &)> completion) {
    auto result = std::make_shared<std::optional<QImage>>();
    Async::global([result, image, options] { *result = blurred(image, options); }, context,
                  [result, completion = std::move(completion)] {
                      if (completion) {
                          completion(*result);
                      }
                  });
}

} // namespace velmora
