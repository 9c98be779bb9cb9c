#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class QScreen;

namespace velmora {

/// Screens: their frames in global coordinates (origin at the top left of the virtual desktop), and which one
/// is built in. Each accessor takes a screen, a null screen reading as all zeros.
namespace ScreenGeometry {
[[nodiscard]] QRectF frame(const QScreen *screen);
[[nodiscard]] inline double x(const QScreen *s) {
    return frame(s).x();
}
[[nodiscard]] inline double y(const QScreen *s) {
    return frame(s).y();
}
[[nodiscard]] inline double width(const QScreen *s) {
    return frame(s).width();
}
[[nodiscard]] inline double height(const QScreen *s) {
    return frame(s).height();
}
[[nodiscard]] inline QSizeF size(const QScreen *s) {
    return frame(s).size();
}
[[nodiscard]] inline QPointF origin(const QScreen *s) {
    return frame(s).topLeft();
}
[[nodiscard]] inline double centerX(const QScreen *s) {
    return frame(s).center().x();
}
[[nodiscard]] inline double centerY(const QScreen *s) {
    return frame(s).center().y();
}
[[nodiscard]] inline QPointF center(const QScreen *s) {
    return frame(s).center();
}
[[nodiscard]] inline double maxX(const QScreen *s) {
    return frame(s).x() + frame(s).width();
}
[[nodiscard]] inline double maxY(const QScreen *s) {
    return frame(s).y() + frame(s).height();
}

// The account side's names for the same.
[[nodiscard]] inline double frameX(const QScreen *s) {
    return x(s);
}
[[nodiscard]] inline double frameY(const QScreen *s) {
    return y(s);
}
[[nodiscard]] inline double frameWidth(const QScreen *s) {
    return width(s);
}
[[nodiscard]] inline double frameHeight(const QScreen *s) {
    return height(s);
}
[[nodiscard]] inline QSizeF frameSize(const QScreen *s) {
    return size(s);
}
[[nodiscard]] inline QPointF frameCenter(const QScreen *s) {
    return center(s);
}
[[nodiscard]] inline double frameCenterX(const QScreen *s) {
    return centerX(s);
}
[[nodiscard]] inline double frameCenterY(const QScreen *s) {
    return centerY(s);
}
[[nodiscard]] inline double frameMaxX(const QScreen *s) {
    return maxX(s);
}
[[nodiscard]] inline double frameMaxY(const QScreen *s) {
    return maxY(s);
}

/// Whether an output's name is that of a panel built into the machine (eDP, LVDS, DSI).
[[nodiscard]] bool isBuiltinOutputName(const QString &name);
[[nodiscard]] bool isBuiltin(const QScreen *screen);
/// The first built-in screen in the desktop's order; none on a machine with external screens only.
[[nodiscard]] QScreen *builtinScreen();
/// The identity of a screen's output (its name), when it has one.
[[nodiscard]] std::optional<QString> displayID(const QScreen *screen);
[[nodiscard]] bool isMain(const QScreen *screen);

/// The primary screen's density and size; 0 without a screen.
[[nodiscard]] double mainScale();
[[nodiscard]] double mainWidth();
[[nodiscard]] double mainHeight();
/// The height of what the desktop keeps free at the top of the primary screen (its top panel); 0 without.
[[nodiscard]] double menuBarHeight();

/// Between coordinates with y upwards from the bottom of the screen at the origin and Qt's, in either
/// direction: the one place where such coordinates are turned. `reference` is that screen's frame; without
/// one (no screen has its origin at 0, 0) a point only changes its sign and a rectangle stays.
[[nodiscard]] QPointF flipPoint(QPointF point, std::optional<QRectF> reference);
[[nodiscard]] QRectF flipRect(const QRectF &rect, std::optional<QRectF> reference);
/// The same against the desktop's screens.
[[nodiscard]] QPointF flipPoint(QPointF point);
[[nodiscard]] QRectF flipRect(const QRectF &rect);
} // namespace ScreenGeometry

} // namespace velmora
