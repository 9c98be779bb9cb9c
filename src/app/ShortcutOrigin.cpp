#include "app/ShortcutOrigin.h"

namespace velmora {

namespace {
constexpr int kGap = 20;
}

QPoint originNear(QPoint click, QSize window, QRect screen) {
    int x = click.x();
    int y = click.y() + kGap;
    if (click.x() + window.width() > screen.x() + screen.width()) {
        x = screen.x() + screen.width() - window.width();
    }
    if (y + window.height() > screen.y() + screen.height()) {
        y = click.y() - kGap - window.height();
    }
    return {x, y};
}

} // namespace velmora
