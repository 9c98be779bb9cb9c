#include "support/Pictures.h"

#include <QBuffer>
#include <QImage>

namespace velmora::test {

QByteArray pngBytes(const QColor &color, QSize size) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace velmora::test
