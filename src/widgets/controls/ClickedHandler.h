#pragma once

#include <functional>

class QWidget;

namespace velmora {

/// A block that runs with the control when it sends its action.
using ClickedHandler = std::function<void(QWidget *control)>;

/// Makes the block the control's click handler: it runs each time the control sends its action (a button's
/// or a `KXCControl`'s `clicked`). One slot per control: the last block set wins, whichever name set it; a
/// null block empties the slot, and the action then does nothing. The block may delete the control, or set
/// another handler, while it runs. False for a widget that sends no such action.
bool setClickedHandler(QWidget *control, ClickedHandler handler);
[[nodiscard]] ClickedHandler clickedHandler(const QWidget *control);

/// The account side's name for the same slot.
inline bool setControlClickedHandler(QWidget *control, ClickedHandler handler) {
    return setClickedHandler(control, std::move(handler));
}
[[nodiscard]] inline ClickedHandler controlClickedHandler(const QWidget *control) {
    return clickedHandler(control);
}

/// Lets clicks through to what lies behind the widget, or takes them again.
void setIgnoresMouseEvents(QWidget *widget, bool ignores);
[[nodiscard]] bool ignoresMouseEvents(const QWidget *widget);

} // namespace velmora
