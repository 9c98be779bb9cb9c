#pragma once

#include <QPoint>

class QWidget;

namespace velmora::test {

/// Shows a window and waits until the window manager has mapped it. A window mapped while the window manager
/// is still starting can be passed over, so it is mapped once more when it does not come up soon.
[[nodiscard]] bool showAndWait(QWidget &window);

/// The middle of a widget in the coordinates of `window`, one of its ancestors.
[[nodiscard]] QPoint centreIn(const QWidget *window, const QWidget *widget);

} // namespace velmora::test
