#include "account/AccountImages.h"

#include "widgets/image/ImageTools.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QMutex>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

#include <memory>

// The artwork lives in a static library, whose resources the linker would drop unless asked for by name.
static void initAccountImages() {
    Q_INIT_RESOURCE(AccountImages);
}

namespace velmora::AccountImages {

namespace {

struct Registry {
    QMutex mutex;
    QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    QSet<QString> templates;
};

Registry &registry() {
    static Registry shared;
    static const bool initialised = [] {
        initAccountImages();
        return true;
    }();
    Q_UNUSED(initialised);
    return shared;
}

std::shared_ptr<QSvgRenderer> renderer(const QString &name) {
    Registry &r = registry();
    const QMutexLocker lock(&r.mutex);
    if (const auto it = r.renderers.constFind(name); it != r.renderers.cend()) {
        return *it;
    }
    std::shared_ptr<QSvgRenderer> made;
    QFile file(QStringLiteral(":/account/%1.svg").arg(name));
    if (!name.isEmpty() && !name.contains(QLatin1Char('/')) && file.open(QIODevice::ReadOnly)) {
        made = std::make_shared<QSvgRenderer>(file.readAll());
        if (!made->isValid()) {
            made.reset();
        }
    }
    r.renderers.insert(name, made);
    return made;
}

/// Draws the artwork afresh at the size and density of each paint.
class ArtworkIconEngine : public QIconEngine {
public:
    explicit ArtworkIconEngine(QString name) : m_name(std::move(name)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override {
        const double scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->save();
        if (mode == QIcon::Disabled) {
            painter->setOpacity(painter->opacity() * 0.4);
        }
        painter->drawImage(QRectF(rect), image(m_name, QSizeF(rect.size()), scale));
        painter->restore();
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
    QIconEngine *clone() const override { return new ArtworkIconEngine(m_name); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {naturalSize(m_name).value_or(QSizeF(16, 16)).toSize()};
    }

private:
    QString m_name;
};

} // namespace

QIcon icon(const QString &name) {
    return exists(name) ? QIcon(new ArtworkIconEngine(name)) : QIcon();
}

bool exists(const QString &name) {
    return renderer(name) != nullptr;
}

std::optional<QSizeF> naturalSize(const QString &name) {
    const auto svg = renderer(name);
    if (!svg) {
        return std::nullopt;
    }
    return QSizeF(svg->defaultSize());
}

QImage image(const QString &name, QSizeF size, double scale, const std::optional<QColor> &tint) {
    const auto svg = renderer(name);
    const QSizeF pixels = size * scale;
    if (!svg || !(pixels.width() >= 1) || !(pixels.height() >= 1) || pixels.width() > 8192 ||
        pixels.height() > 8192) {
        return {};
    }
    QImage drawn(qRound(pixels.width()), qRound(pixels.height()), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        // One renderer per picture is shared by every thread that draws it.
        const QMutexLocker lock(&registry().mutex);
        svg->render(&painter, QRectF(QPointF(0, 0), QSizeF(drawn.size())));
    }
    if (tint) {
        drawn = ImageTools::tint(drawn, *tint, ImageTools::TintMode::In);
    }
    drawn.setDevicePixelRatio(scale);
    return drawn;
}

void setTemplate(const QString &name, bool isTemplate) {
    Registry &r = registry();
    const QMutexLocker lock(&r.mutex);
    if (isTemplate) {
        r.templates.insert(name);
    } else {
        r.templates.remove(name);
    }
}

bool isTemplate(const QString &name) {
    Registry &r = registry();
    const QMutexLocker lock(&r.mutex);
    return r.templates.contains(name);
}

} // namespace velmora::AccountImages
