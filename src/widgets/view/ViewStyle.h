#pragma once

#include "widgets/view/LayerStyle.h"

#include <QWidget>

#include <functional>

namespace velmora {

/// The layer of one widget: keeps its `LayerStyle` and paints it before the widget paints itself. Made on
/// first use as a child of the widget, so it goes with it. With masksToBounds and a radius, child widgets are
/// clipped to the rounded corners too, by a mask on the widget (a window's only where no compositor runs).
namespace ViewStyle {
/// The widget's style; a default one (no layer) when it has none.
[[nodiscard]] LayerStyle of(const QWidget *widget);
/// Changes the widget's style and repaints it.
void change(QWidget *widget, const std::function<void(LayerStyle &)> &edit);
} // namespace ViewStyle

} // namespace velmora
