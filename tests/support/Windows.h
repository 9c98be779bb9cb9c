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

/// Whether the X server has the window (a top-level one, shown) where Qt has it now. A window that was just
/// moved is where it was asked to be at once for Qt, but on the screen only once the window manager has
/// moved it, and Qt may still read where it was before: the wanted place and this, then catchUpWithServer,
/// tell that the window has come to rest.
[[nodiscard]] bool isPlaced(QWidget &window);

/// Draws every shown window of this process at once and waits until the server has what they drew: for a
/// picture of the screen taken next.
void drawNow();

/// Raises and activates a shown window and waits until it is the active one; the request is made again while
/// it is not, since a window manager may pass over one that comes as another window has just been shown.
[[nodiscard]] bool activateAndWait(QWidget &window, int timeoutMs = 10000);

/// The middle of a widget in the coordinates of `window`, one of its ancestors.
[[nodiscard]] QPoint centreIn(const QWidget *window, const QWidget *widget);

} // namespace velmora::test
