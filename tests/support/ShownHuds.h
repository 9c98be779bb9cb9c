#pragma once

#include <QStringList>

namespace velmora::test {

/// The texts of the toasts now shown over any of the program's windows.
[[nodiscard]] QStringList shownHudTexts();

} // namespace velmora::test
