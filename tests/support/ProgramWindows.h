#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

namespace velmora::test {

/// The shown windows that xdotool's search finds with these words ("--pid", "--name", "--class" and their
/// value), by X window id, oldest first.
[[nodiscard]] QStringList visibleWindows(const QStringList &how);

/// The shown windows of another process of ours, oldest first.
[[nodiscard]] QStringList shownWindows(qint64 pid);

/// Where another program's window (an X window id) has its own area on the screen, without the window
/// manager's frame, as xwininfo reports it; empty when it cannot be read.
[[nodiscard]] QRect windowArea(const QString &window);

/// Waits, running the event loop, for a shown window that the search finds and whose area on the screen
/// passes `wanted` (any area that can be read, when not given); its id, or empty when none came in time.
[[nodiscard]] QString waitForWindow(const QStringList &how, const std::function<bool(QRect)> &wanted = {},
                                    int timeoutMs = 10000);

} // namespace velmora::test
