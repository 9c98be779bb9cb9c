#pragma once

class QWidget;

namespace velmora::test {

/// Shows a window and waits until the window manager has mapped it. A window mapped while the window manager
/// is still starting can be passed over, so it is mapped once more when it does not come up soon.
[[nodiscard]] bool showAndWait(QWidget &window);

} // namespace velmora::test
