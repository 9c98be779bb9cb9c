#pragma once

#include "widgets/view/ViewAppearance.h"

namespace velmora {

// The account side's names for a widget's layer, hierarchy, tracking areas, picture and appearance. Where
// they differ from the kit's (ViewAppearance.h), they say so.

[[nodiscard]] inline std::optional<ThemeColor> layerBackgroundColor(const QWidget *view) {
    return bgColor(view);
}
inline void setLayerBackgroundColor(QWidget *view, std::optional<ThemeColor> color) {
    setBgColor(view, color);
}
template <class View = QWidget>
[[nodiscard]] View *layerBackgroundColorView(const ThemeColor &color, QWidget *parent = nullptr) {
    return viewWithColor<View>(color, parent);
}

/// Makes each widget a child, in list order.
void addSubviews(QWidget *view, const QList<QWidget *> &subviews);
inline void clearSubviews(QWidget *view) {
    removeAllSubviews(view);
}
inline void removeSubviewsOfClass(QWidget *view, const QMetaObject *type) {
    removeSubviewsWithClass(view, type);
}

TrackingArea *addTrackingAreaWithRect(QWidget *view, TrackingOptions options, const QRectF &rect);
/// Over the view's bounds as they are now.
TrackingArea *addBoundsTrackingArea(QWidget *view, TrackingOptions options);
inline void removeAllTrackingAreas(QWidget *view) {
    removeAllTrackingArea(view);
}

void setBorderLine(QWidget *view, std::optional<ThemeColor> color, double width);
inline void setBorderLineColor(QWidget *view, std::optional<ThemeColor> color) {
    setBorderColor(view, color);
}
inline void setBorderLineWidth(QWidget *view, double width) {
    setBorderWidth(view, width);
}
/// Unlike the kit's corner radius: masks only with a radius above 0, and takes the continuous curve only when
/// asked (otherwise the curve stays as it was).
void setRoundCorners(QWidget *view, double radius, bool continuous);
void setBorder(QWidget *view, std::optional<ThemeColor> color, double width, double radius, bool continuous);
void setRoundCornersMasked(QWidget *view, double radius, bool continuous, Corners mask);

/// Fills the view with the picture, keeping its shape and cutting what overflows.
void setLayerImage(QWidget *view, const QImage &image);

[[nodiscard]] inline QImage snapshotImage(QWidget *view) {
    return thumbImage(view);
}
template <class Controller> [[nodiscard]] Controller *hostContentViewController(const QWidget *view) {
    return vc<Controller>(view);
}
template <class Controller> [[nodiscard]] Controller *hostWindowController(const QWidget *view) {
    return wc<Controller>(view);
}
[[nodiscard]] inline QScreen *hostScreen(const QWidget *view) {
    return screen(view);
}
[[nodiscard]] inline bool isDarkAppearance(const QWidget *view) {
    return isDark(view);
}

} // namespace velmora
