#pragma once

#include "widgets/appearance/WidgetTheme.h"
#include "widgets/view/LayerStyle.h"
#include "widgets/view/TrackingArea.h"

#include <QImage>
#include <QList>
#include <QScreen>
#include <QWidget>

#include <optional>

namespace velmora {

// A widget's layer, hierarchy, tracking areas, picture and appearance, under the kit's names. The account
// side's names for the same operations are in ViewLayer.h.

/// With a colour the widget gets a layer with that background; without one the layer goes (nothing of it is
/// drawn until another layer setter asks for it again) and its background is cleared.
void setBgColor(QWidget *view, std::optional<ThemeColor> color);
/// The layer's background; none without a layer or a background.
[[nodiscard]] std::optional<ThemeColor> bgColor(const QWidget *view);
void setBorderWidth(QWidget *view, double width);
void setBorderColor(QWidget *view, std::optional<ThemeColor> color);
void setBorderColor(QWidget *view, std::optional<ThemeColor> color, double width);
/// Rounds every corner, with the continuous curve.
void setCornerRadius(QWidget *view, double radius);
void setBorderColor(QWidget *view, std::optional<ThemeColor> color, double width, double radius);
/// Rounds the given corners only.
void setCornerRadius(QWidget *view, double radius, Corners mask);

/// A new widget of the type with a layer of that background.
template <class View = QWidget>
[[nodiscard]] View *viewWithColor(const ThemeColor &color, QWidget *parent = nullptr) {
    auto *view = new View(parent);
    setBgColor(view, color);
    return view;
}

/// Deletes every child widget.
void removeAllSubviews(QWidget *view);
/// Deletes every child widget of the class or a subclass of it; a null class removes nothing.
void removeSubviewsWithClass(QWidget *view, const QMetaObject *type);
/// Makes each widget of the list a child, in list order; other objects are skipped.
void addSubViewsFromArray(QWidget *view, const QList<QObject *> &objects);

/// The nearest ancestor of the type, up to and including the window: the controller that the view serves.
template <class Controller> [[nodiscard]] Controller *vc(const QWidget *view) {
    for (QWidget *w = view ? view->parentWidget() : nullptr; w != nullptr; w = w->parentWidget()) {
        if (auto *found = qobject_cast<Controller *>(w)) {
            return found;
        }
        if (w->isWindow()) {
            break;
        }
    }
    return nullptr;
}
/// The object of the type that holds the view's window: the window itself or one of its QObject parents.
template <class Controller> [[nodiscard]] Controller *wc(const QWidget *view) {
    for (QObject *o = view ? view->window() : nullptr; o != nullptr; o = o->parent()) {
        if (auto *found = qobject_cast<Controller *>(o)) {
            return found;
        }
    }
    return nullptr;
}
/// The screen the view's window is on; none outside a window that is on one.
[[nodiscard]] QScreen *screen(const QWidget *view);
/// The view as it draws now, its own size in points at the screen's density.
[[nodiscard]] QImage thumbImage(QWidget *view);

/// Reports the pointer entering and leaving the rectangle (the view's coordinates), whether the window is
/// active or not.
TrackingArea *addMouseTrackingAreaWithRect(QWidget *view, const QRectF &rect);
/// The same over the view's bounds as they are now.
TrackingArea *addMouseTracking(QWidget *view);
void removeAllTrackingArea(QWidget *view);

[[nodiscard]] inline bool isDark(const QWidget *view) {
    return WidgetTheme::share().isDark(view);
}
/// The view's theme handler: called at once, then at each change of the view's scheme.
inline void setThemeChangedHandler(QWidget *view, ViewThemeHandler handler) {
    WidgetTheme::share().setThemeChangedHandler(view, std::move(handler));
}
[[nodiscard]] inline ViewThemeHandler themeChangedHandler(const QWidget *view) {
    return WidgetTheme::themeChangedHandler(view);
}

} // namespace velmora
