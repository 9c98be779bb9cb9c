#pragma once

#include <QPoint>

namespace velmora::test {

/// The X server's own pointer, driven through XTEST (xdotool): what the window manager sees too, unlike
/// events that are only handed to Qt. Coordinates are global. Each call waits until the server has done it.
namespace RealPointer {
bool moveTo(QPoint global);
bool press(int button = 1);
bool release(int button = 1);
/// Press at `from`, move in a few steps to `to`, release there.
bool drag(QPoint from, QPoint to);
/// The same as one script of another program, waited for on the event loop: a drag loop of ours that starts
/// on the way (which would hold back any further call) sees the whole gesture.
bool dragInOneGo(QPoint from, QPoint to);
} // namespace RealPointer

} // namespace velmora::test
