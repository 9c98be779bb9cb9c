#pragma once

#include <QPoint>

namespace velmora::test {

/// The X server's own pointer, driven through XTEST (xdotool): what the window manager sees too, unlike
/// events that are only handed to Qt. Coordinates are global. Each call waits until the server has done it; a
/// press or release over a window of this process also until Qt has handed it to a widget.
namespace RealPointer {
bool moveTo(QPoint global);
bool press(int button = 1);
bool release(int button = 1);
/// Moves there, presses and releases.
bool click(QPoint global, int button = 1);
/// Press at `from`, move in a few steps to `to`, release there.
bool drag(QPoint from, QPoint to);
/// The same drag, made by a process of its own while this one goes on: for a drag that runs a loop of its
/// own (a drag and drop) and returns only once the button is released. Answers whether it started.
bool dragInTheBackground(QPoint from, QPoint to);
/// Waits until the last drag in the background has ended and this process has handled its release; false
/// when it has not ended within the time.
bool waitForDragInTheBackground(int timeoutMs = 15000);
} // namespace RealPointer

} // namespace velmora::test
