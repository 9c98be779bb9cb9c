#pragma once

#include <QRect>
#include <QString>
#include <QStringList>

namespace velmora::test {

/// The shown windows of another process of ours, by X window id, oldest first.
[[nodiscard]] QStringList shownWindows(qint64 pid);

/// Where a window's own area is on the screen, without its frame; empty for an unknown window.
[[nodiscard]] QRect geometryOf(const QString &window);

} // namespace velmora::test
