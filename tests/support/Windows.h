#pragma once

#include <QPoint>

class QWidget;

namespace velmora::test {

/// Shows a window and waits until the window manager has mapped it. A window mapped while the window manager
/// is still starting can be passed over, so it is mapped once more when it does not come up soon.
[[nodiscard]] bool showAndWait(QWidget &window);

/// Waits until this process has read and handled every event that the X server sent it so far (what other
/// clients' input and requests made, up to now): a message of its own, sent to it through the server, comes
/// after them.
void catchUpWithServer();

/// Waits until the X server has the window (a top-level one, shown) where Qt has it: a window that was just
/// moved or shown is where it was asked to be at once for Qt, but on the screen only once the window manager
/// has placed it. False when it was not there in time.
bool waitPlaced(QWidget &window, int timeoutMs = 5000);
/// Whether the X server has the window where Qt has it now. After a move, Qt may still read where the window
/// was before; so the wanted place and this, then catchUpWithServer, tell that the window has come to rest.
[[nodiscard]] bool isPlaced(QWidget &window);

/// Draws every shown window of this process at once and waits until the server has what they drew: for a
/// picture of the screen taken next.
void drawNow();

/// The middle of a widget in the coordinates of `window`, one of its ancestors.
[[nodiscard]] QPoint centreIn(const QWidget *window, const QWidget *widget);

} // namespace velmora::test
