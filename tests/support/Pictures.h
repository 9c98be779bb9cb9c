#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>

namespace velmora::test {

/// The PNG bytes of a picture of one colour.
[[nodiscard]] QByteArray pngBytes(const QColor &color, QSize size = QSize(8, 8));

} // namespace velmora::test
