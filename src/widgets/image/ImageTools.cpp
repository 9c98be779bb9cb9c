#include "widgets/image/ImageTools.h"

#include <QFutureWatcher>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace velmora {

QImage ImageTools::tint(const QImage &image, const QColor &color, TintMode mode) {
    if (image.isNull()) {
        return {};
    }
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&result);
    painter.setCompositionMode(mode == TintMode::Atop ? QPainter::CompositionMode_SourceAtop
                                                      : QPainter::CompositionMode_SourceIn);
    painter.fillRect(QRect(QPoint(0, 0), result.size()), color);
    return result;
}

double ImageTools::defaultScale() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

QImage ImageTools::scaled(const QImage &image, QSizeF size, std::optional<double> scale) {
    const double density = scale.value_or(defaultScale());
    const QSizeF pixels = size * density;
    if (image.isNull() || !(size.width() > 0) || !(size.height() > 0) || !(density > 0) ||
        pixels.width() > 1e5 || pixels.height() > 1e5) {
        return {};
    }
    QImage result(static_cast<int>(pixels.width()), static_cast<int>(pixels.height()),
                  QImage::Format_ARGB32_Premultiplied);
    if (result.isNull()) {
        return {};
    }
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), pixels), image, QRectF(image.rect()));
    }
    result.setDevicePixelRatio(density);
    return result;
}

QRectF ImageTools::aspectFillSource(QSizeF image, QSizeF frame) {
    const double iw = image.width();
    const double ih = image.height();
    const double fw = frame.width();
    const double fh = frame.height();
    if (iw <= 0 || ih <= 0 || fw <= 0 || fh <= 0) {
        return {};
    }
    const QSizeF source = iw / ih > fw / fh ? QSizeF(ih * fw / fh, ih) : QSizeF(iw, iw * fh / fw);
    return {QPointF((iw - source.width()) / 2, (ih - source.height()) / 2), source};
}

QImage ImageTools::aspectFilled(const QImage &image, QSizeF frame, double scale) {
    const QRectF source = aspectFillSource(QSizeF(image.size()), frame);
    if (source.isEmpty()) {
        return {};
    }
    const QSizeF pixels = frame * scale;
    QImage result(static_cast<int>(pixels.width()), static_cast<int>(pixels.height()),
                  QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    {
        QPainter painter(&result);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QRectF(QPointF(0, 0), pixels), image, source);
    }
    result.setDevicePixelRatio(scale);
    return result;
}

std::optional<QImage> ImageTools::drawnVector(const QString &path, std::optional<QSizeF> size, double scale) {
    QSvgRenderer vector(path);
    if (!vector.isValid()) {
        return std::nullopt;
    }
    const QSizeF points = size.value_or(QSizeF(vector.defaultSize()));
    QImage image((points * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    vector.render(&painter);
    painter.end();
    image.setDevicePixelRatio(scale);
    return image;
}

std::optional<QImage> ImageTools::named(const QString &name) {
    if (name.isEmpty()) {
        return std::nullopt;
    }
    if (std::optional<QImage> vector =
            drawnVector(QStringLiteral(":/images/%1.svg").arg(name), std::nullopt, defaultScale())) {
        return vector;
    }
    QImage raster(QStringLiteral(":/images/%1.png").arg(name));
    if (raster.isNull()) {
        return std::nullopt;
    }
    return raster;
}

void aspectFill(QLabel *view) {
    if (view == nullptr) {
        return;
    }
    const QPixmap shown = view->pixmap();
    const QSizeF frame = view->size();
    if (shown.isNull() || frame.isEmpty()) {
        return;
    }
    // Everything the worker needs is copied here, on the label's thread; the worker never sees the label.
    const QImage image = shown.toImage();
    const double scale = view->devicePixelRatioF();
    const qint64 key = shown.cacheKey();
    auto *watcher = new QFutureWatcher<QImage>(view);
    QObject::connect(watcher, &QFutureWatcher<QImage>::finished, view, [view, watcher, key] {
        const QImage cropped = watcher->result();
        watcher->deleteLater();
        if (!cropped.isNull() && view->pixmap().cacheKey() == key) {
            view->setPixmap(QPixmap::fromImage(cropped));
        }
    });
    watcher->setFuture(
        QtConcurrent::run([image, frame, scale] { return ImageTools::aspectFilled(image, frame, scale); }));
}

} // namespace velmora
