#include "widgets/window/WindowButtonPainter.h"

#include "foundation/localization/Localization.h"
#include "widgets/screen/ScreenGeometry.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <initializer_list>

namespace velmora {

namespace {

struct Colours {
    QColor centre;
    QColor rim;
    QColor ring;
    QColor glyph;
};

struct Rgb {
    int r, g, b;
};
struct Scheme {
    Rgb centre, rim, ring, glyph;
};

Colours coloursFor(const WindowButtonState &state, const WindowButtonLook &look,
                   const WindowButtonRGBA &rgba) {
    Scheme s{};
    switch (state.type) {
    case KXWindowButtonType::close:
        s = {{255, 95, 86},
             {255, 99, 91},
             {226, 62, 55},
             {look.closeGlyph[0], look.closeGlyph[1], look.closeGlyph[2]}};
        break;
    case KXWindowButtonType::minimize:
        s = {{255, 189, 46}, {255, 197, 47}, {223, 157, 24}, {153, 88, 1}};
        break;
    case KXWindowButtonType::fullScreen:
    case KXWindowButtonType::exitFullScreen:
        s = {{39, 201, 63}, {39, 208, 65}, {46, 176, 60}, {1, 100, 0}};
        break;
    }
    if (!state.active && !state.hover) {
        s.centre = {79, 83, 79};
        s.rim = {75, 79, 75};
        s.ring = {65, 65, 65};
    }
    if (state.type == KXWindowButtonType::minimize && state.windowFullScreen) {
        s.centre = {94, 98, 94};
        s.rim = {90, 94, 90};
        s.ring = {80, 80, 80};
    }
    const auto make = [&rgba](Rgb c) { return rgba(c.r, c.g, c.b, 1); };
    return {make(s.centre), make(s.rim), make(s.ring), make(s.glyph)};
}

/// The glyphs are given as fractions of the box with y upwards from its lower edge, as the artwork was drawn;
/// this is the one place where they are turned into the widget's coordinates.
class Glyph {
public:
    explicit Glyph(QSizeF size) : m_size(size) {}

    [[nodiscard]] QPointF at(double fx, double fy) const {
        return ScreenGeometry::flipPoint({fx * m_size.width(), fy * m_size.height()},
                                         QRectF(QPointF(0, 0), m_size));
    }
    [[nodiscard]] QPolygonF triangle(std::initializer_list<std::pair<double, double>> points) const {
        QPolygonF polygon;
        for (const auto &[fx, fy] : points) {
            polygon << at(fx, fy);
        }
        return polygon;
    }

private:
    QSizeF m_size;
};

} // namespace

QString windowButtonName(KXWindowButtonType type) {
    switch (type) {
    case KXWindowButtonType::close:
        return KXLocalizedString(QStringLiteral("Close"));
    case KXWindowButtonType::minimize:
        return KXLocalizedString(QStringLiteral("Minimize"));
    case KXWindowButtonType::fullScreen:
        return KXLocalizedString(QStringLiteral("Full Screen"));
    case KXWindowButtonType::exitFullScreen:
        return KXLocalizedString(QStringLiteral("Exit Full Screen"));
    }
    return {};
}

void paintWindowButton(QPainter &painter, QSizeF size, const WindowButtonState &state,
                       const WindowButtonLook &look, const WindowButtonRGBA &rgba) {
    const Colours colours = coloursFor(state, look, rgba ? rgba : WindowButtonRGBA(defaultWindowButtonRGBA));
    const double w = size.width();
    const double h = size.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF disc(0.5, 0.5, w - 1, h - 1);
    QPainterPath oval;
    oval.addEllipse(disc);
    // Start colour at the middle, end colour at the rim.
    QRadialGradient gradient(disc.center(), std::max(disc.width(), disc.height()) / 2);
    gradient.setColorAt(0, colours.centre);
    gradient.setColorAt(1, colours.rim);
    painter.fillPath(oval, gradient);
    painter.setPen(QPen(colours.ring, 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(oval);

    const bool paleMinimize = state.type == KXWindowButtonType::minimize && state.windowFullScreen;
    if (state.hover && !paleMinimize) {
        const Glyph g(size);
        switch (state.type) {
        case KXWindowButtonType::close:
            painter.setPen(QPen(colours.glyph, look.closeGlyphWidth));
            painter.drawLine(g.at(0.3, 0.3), g.at(0.7, 0.7));
            painter.drawLine(g.at(0.7, 0.3), g.at(0.3, 0.7));
            break;
        case KXWindowButtonType::minimize:
            // A crisp bar: drawn without smoothing.
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(QPen(colours.glyph, 2, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(g.at(look.minimizeFrom, 0.5), g.at(look.minimizeTo, 0.5));
            painter.setRenderHint(QPainter::Antialiasing, true);
            break;
        case KXWindowButtonType::fullScreen:
            // Right angles in two opposite corners, pointing outwards.
            painter.setPen(Qt::NoPen);
            painter.setBrush(colours.glyph);
            painter.drawPolygon(g.triangle({{0.25, 0.75}, {0.25, 1.0 / 3}, {2.0 / 3, 0.75}}));
            painter.drawPolygon(g.triangle({{0.75, 0.25}, {0.75, 2.0 / 3}, {1.0 / 3, 0.25}}));
            break;
        case KXWindowButtonType::exitFullScreen:
            // Right angles next to the middle, pointing inwards.
            painter.setPen(Qt::NoPen);
            painter.setBrush(colours.glyph);
            painter.drawPolygon(g.triangle({{0.1, 0.52}, {0.48, 0.52}, {0.48, 0.9}}));
            painter.drawPolygon(g.triangle({{0.9, 0.48}, {0.52, 0.48}, {0.52, 0.1}}));
            break;
        }
    }
    painter.restore();
}

} // namespace velmora
