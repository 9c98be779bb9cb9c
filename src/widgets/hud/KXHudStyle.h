#pragma once

#include <QColor>
#include <QtGlobal>

class QWidget;

namespace velmora {

/// How a HUD looks; the values are the stored ones.
enum KXHudStyle : qint64 {
    /// Decided when applied: the light HUD over a window that draws dark, the dark HUD otherwise.
    KXHudStyleAuto = 0,
    /// A dark panel with white text and marks.
    KXHudStyleDark = 1,
    /// A light panel with black text and marks.
    KXHudStyleLight = 2,
};

namespace HudStyle {
/// The style as applied over `target` (null: the application's scheme); never automatic.
[[nodiscard]] KXHudStyle resolved(KXHudStyle style, const QWidget *target = nullptr);
/// White for the dark style, black otherwise: text, marks, spinner and ring.
[[nodiscard]] QColor foreground(KXHudStyle style);
/// The panel behind them, from the system colour table.
[[nodiscard]] QColor background(KXHudStyle style);
} // namespace HudStyle

} // namespace velmora
