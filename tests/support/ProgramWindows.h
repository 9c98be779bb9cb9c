#pragma once

#include <QString>
#include <QStringList>

namespace velmora::test {

/// The shown windows of another process of ours, by X window id, oldest first.
[[nodiscard]] QStringList shownWindows(qint64 pid);

} // namespace velmora::test
