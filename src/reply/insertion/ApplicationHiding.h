#pragma once

class QWidget;

namespace velmora {

/// "Hiding the application" after a paste or a copy: the windows that go out of the way so that the target
/// has the screen to itself. Only windows that asked for it go (the quick-reply window); an open editor
/// never disappears with unsaved work. Main thread.
namespace ApplicationHiding {
/// The window hides with the application from now on; held weakly.
void add(QWidget *window);
/// Hides every such window that is on screen.
void hideApplication();
} // namespace ApplicationHiding

} // namespace velmora
