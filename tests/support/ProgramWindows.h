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

/// The active window (_NET_ACTIVE_WINDOW) as an X window id, as xdotool writes it; empty when there is none.
[[nodiscard]] QString activeWindow();

/// Whether the window is the active one and the keyboard focus is in it: what is typed now reaches it.
[[nodiscard]] bool hasKeyboard(const QString &window);

/// Waits, running the event loop, until hasKeyboard answers true; false when it did not in time.
[[nodiscard]] bool waitForKeyboard(const QString &window, int timeoutMs = 10000);

/// Waits, running the event loop, until a window of the process (by its _NET_WM_PID) is active with the
/// keyboard focus, and, when `other` is given, is not that window; its id, or empty when none was in time.
[[nodiscard]] QString waitForKeyboardOf(qint64 pid, const QString &other = {}, int timeoutMs = 10000);

} // namespace velmora::test
