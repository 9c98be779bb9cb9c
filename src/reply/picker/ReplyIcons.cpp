#include "reply/picker/ReplyIcons.h"

#include "widgets/appearance/SystemColors.h"
#include "widgets/appearance/WidgetTheme.h"

#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <QWidget>

namespace velmora::ReplyIcons {

namespace {

/// Draws an SVG whose "currentColor" is the tint resolved for the scheme of the widget being painted.
class TintedSvgEngine : public QIconEngine {
public:
    TintedSvgEngine(QByteArray svg, ThemeColor tint)
        : m_svg(std::move(svg)), m_tint(tint), m_tinted(m_svg.contains("currentColor")) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override {
        const auto *widget = dynamic_cast<const QWidget *>(painter->device());
        const ColorScheme scheme =
            widget ? WidgetTheme::share().schemeOf(widget) : WidgetTheme::share().applicationScheme();
        const QColor color = m_tint.resolved(scheme);
        painter->save();
        // A coloured picture keeps its colours whole; a monochrome one takes the tint's alpha too.
        const double alpha = m_tinted ? color.alphaF() : 1.0;
        painter->setOpacity(painter->opacity() * alpha * (mode == QIcon::Disabled ? 0.4 : 1.0));
        renderer(scheme, color).render(painter, QRectF(rect));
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

    QIconEngine *clone() const override { return new TintedSvgEngine(m_svg, m_tint); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(24, 24)}; }

private:
    QSvgRenderer &renderer(ColorScheme scheme, const QColor &color) {
        const bool dark = scheme == ColorScheme::Dark;
        std::unique_ptr<QSvgRenderer> &slot = dark ? m_dark : m_light;
        QRgb &drawn = dark ? m_darkColor : m_lightColor;
        if (!slot || drawn != color.rgb()) {
            QByteArray svg = m_svg;
            svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
            slot = std::make_unique<QSvgRenderer>(svg);
            drawn = color.rgb();
        }
        return *slot;
    }

    QByteArray m_svg;
    ThemeColor m_tint;
    bool m_tinted;
    std::unique_ptr<QSvgRenderer> m_light;
    std::unique_ptr<QSvgRenderer> m_dark;
    QRgb m_lightColor = 0;
    QRgb m_darkColor = 0;
};

QByteArray artwork(const QString &name) {
    QFile file(QStringLiteral(":/icons/%1.svg").arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QIcon icon(const QString &name, const ThemeColor &tint) {
    // One engine per picture and colour, shared by every button that shows it.
    static QHash<QString, QIcon> cache;
    const QString key = name + QLatin1Char('/') + tint.light.name(QColor::HexArgb) + QLatin1Char('/') +
                        (tint.dark ? tint.dark->name(QColor::HexArgb) : QString());
    if (const auto it = cache.constFind(key); it != cache.cend()) {
        return *it;
    }
    const QByteArray svg = artwork(name);
    const QIcon made = svg.isEmpty() ? QIcon() : QIcon(new TintedSvgEngine(svg, tint));
    cache.insert(key, made);
    return made;
}

QIcon icon(const QString &name) {
    return icon(name, SystemColors::color(SystemColor::SecondaryLabel));
}

} // namespace velmora::ReplyIcons
