#pragma once

#include "widgets/appearance/AppearanceSource.h"
#include "widgets/appearance/ThemeColor.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace velmora {

/// Runs with a widget and whether it now draws dark.
using ViewThemeHandler = std::function<void(QWidget *view, bool isDark)>;

/// Light and dark, resolved per widget. The desktop's choice (from an `AppearanceSource`) applies to every
/// widget, except where a widget forces a scheme on its subtree (a window that is always light, say); the
/// nearest such widget up the parent chain decides. The standard widgets follow through their palettes, which
/// come from `SystemColors`; the program's own drawing resolves `ThemeColor`s with `schemeOf`.
class WidgetTheme : public QObject {
    Q_OBJECT
public:
    /// The one instance, following the desktop until another source is handed in.
    static WidgetTheme &share();

    /// Takes the source over; the application palette follows it where it disagrees.
    void setSource(std::unique_ptr<AppearanceSource> source);
    [[nodiscard]] ColorScheme applicationScheme() const;

    /// Draws the widget and its subtree in the scheme whatever the desktop says; none follows the parent
    /// again.
    void setForcedScheme(QWidget *widget, std::optional<ColorScheme> scheme);
    [[nodiscard]] static std::optional<ColorScheme> forcedScheme(const QWidget *widget);
    [[nodiscard]] ColorScheme schemeOf(const QWidget *widget) const;
    [[nodiscard]] bool isDark(const QWidget *widget) const { return schemeOf(widget) == ColorScheme::Dark; }
    [[nodiscard]] QColor resolve(const ThemeColor &color, const QWidget *widget) const {
        return color.resolved(schemeOf(widget));
    }

    /// The widget's one theme handler. A handler is called at once with the current state, then each time the
    /// widget's scheme changes (after the widget's own palette handling), once per change. Null empties the
    /// slot. The handler may delete the widget.
    void setThemeChangedHandler(QWidget *widget, ViewThemeHandler handler);
    [[nodiscard]] static ViewThemeHandler themeChangedHandler(const QWidget *widget);

Q_SIGNALS:
    /// The scheme of `root` and its subtree may have changed; null: of every widget.
    void schemeMayHaveChanged(QWidget *root);

private:
    WidgetTheme();
    void follow();

    std::unique_ptr<AppearanceSource> m_source;
};

} // namespace velmora
