#include "widgets/hud/HudLayout.h"

#include <algorithm>

namespace velmora {

HudLayout HudLayout::of(std::optional<QSizeF> custom, QSizeF text) {
    const double m = kMargin;
    HudLayout layout;
    if (custom) {
        double h = custom->height() + 2 * m;
        if (text.height() > 0) {
            h += text.height() + m;
        }
        const double w = std::max(h, std::max(custom->width(), text.width()) + 2 * m);
        layout.size = {w, h};
        layout.custom = {QPointF((w - custom->width()) / 2, m), *custom};
        layout.text = {QPointF((w - text.width()) / 2, custom->height() + 2 * m), text};
    } else {
        const double h = text.height() + 2 * m;
        const double w = std::max(h, text.width() + 2 * m);
        layout.size = {w, h};
        layout.text = {QPointF(m, m), text};
    }
    return layout;
}

} // namespace velmora
