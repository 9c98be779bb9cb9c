#include "kit/common/AccentButton.h"

#include "widgets/appearance/Colors.h"
#include "widgets/appearance/WidgetTheme.h"

#include <QPushButton>

namespace velmora {

QPushButton *accentPushButton(const QString &title, QWidget *parent) {
    auto *button = new QPushButton(title, parent);
    button->setAutoDefault(false);
    WidgetTheme::share().setThemeChangedHandler(button, [](QWidget *view, bool) {
        QPalette palette = view->palette();
        const QColor accent = WidgetTheme::share().resolve(ColorPalette::controlAccent(), view);
        palette.setColor(QPalette::Button, accent);
        palette.setColor(QPalette::ButtonText, Qt::white);
        view->setPalette(palette);
    });
    return button;
}

} // namespace velmora
