#pragma once

#include <QList>

class QWidget;

namespace velmora {

/// The order in which Tab goes through the preferences window's controls: that of the widget tree, which
/// is the order a screen reader lists them in and, as the window builds it, their order on screen.
namespace FocusOrder {
/// The widget and the controls inside it that Tab stops at, in tree order.
[[nodiscard]] QList<QWidget *> tabStops(QWidget *root);
/// Tab goes from each of the widgets to the next; they must be in one window.
void chain(const QList<QWidget *> &widgets);
} // namespace FocusOrder

} // namespace velmora
