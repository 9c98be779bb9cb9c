#pragma once

#include <QObject>

#include <functional>

namespace velmora {

/// Light and dark for any object, on Appearance: a handler runs with the object and whether it is now dark.
/// Setting a handler does not run it (a caller that wants the present state runs it itself); setting one
/// again replaces it; setting none stops it. It ends with the object. Main thread only.
///
/// The system theme is the desktop's choice (the portal, else the palette); the application theme is the
/// application palette's. Forcing light or dark on one widget's subtree belongs to the widgets, which report
/// through the application handler once they do.
using ThemeChangedHandler = std::function<void(QObject *self, bool isDark)>;

void setSystemThemeChangedHandler(QObject *self, ThemeChangedHandler handler);
[[nodiscard]] bool hasSystemThemeChangedHandler(const QObject *self);
/// The handler set, or an empty one.
[[nodiscard]] ThemeChangedHandler systemThemeChangedHandler(const QObject *self);

void setAppThemeChangedHandler(QObject *self, ThemeChangedHandler handler);
[[nodiscard]] bool hasAppThemeChangedHandler(const QObject *self);
[[nodiscard]] ThemeChangedHandler appThemeChangedHandler(const QObject *self);

} // namespace velmora
