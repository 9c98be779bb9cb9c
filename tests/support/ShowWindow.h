#pragma once

class QWidget;

namespace velmora::test {

/// Shows a window and waits until it is on screen and active. Test programs share one desktop and run side
/// by side; a test that shows a window first takes the desktop for the rest of its process, so that no other
/// test's window takes the focus or the pointer away meanwhile. A window manager now and then drops the first
/// map request of a window that follows a just-closed one; then the window is shown once more.
[[nodiscard]] bool showWindow(QWidget *window);

/// Takes the desktop for the rest of this process, as `showWindow` does.
void holdDesktop();

} // namespace velmora::test
