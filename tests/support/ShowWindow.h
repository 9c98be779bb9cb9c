#pragma once

class QWidget;

namespace velmora::test {

/// Shows a window and waits until it is on screen and active. A window manager now and then drops the first
/// map request of a window that follows a just-closed one; then the window is shown once more.
[[nodiscard]] bool showWindow(QWidget *window);

} // namespace velmora::test
