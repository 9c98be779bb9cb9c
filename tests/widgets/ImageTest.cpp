// Tinting, resizing at a screen density, and the aspect-fill crop with its worker.
#include "widgets/image/ImageTools.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

/// A black disc on a transparent square.
QImage glyph() {
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawRect(5, 5, 10, 10);
    return image;
}

} // namespace

// The two tints differ only where the colour is translucent: one lays it over the picture, the other fills
// the picture's shape with it.
TEST(ImageTools, TheTwoTints) {
    const QImage red = renderWithColor(glyph(), Qt::red);
    EXPECT_EQ(red.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(red.pixelColor(1, 1).alpha(), 0) << "transparent pixels stay transparent";
    EXPECT_EQ(tinted(glyph(), Qt::red)->pixelColor(10, 10), QColor(Qt::red));

    const QColor halfRed(255, 0, 0, 128);
    const QColor over = renderWithColor(glyph(), halfRed).pixelColor(10, 10);
    const QColor shape = tinted(glyph(), halfRed)->pixelColor(10, 10);
    EXPECT_EQ(over.alpha(), 255);
    EXPECT_NEAR(over.red(), 128, 2);
    EXPECT_NEAR(shape.alpha(), 128, 1);
    EXPECT_FALSE(tinted(QImage(), Qt::red).has_value());
}

// Mended: the resized picture has the size asked for, in points, at any density.
TEST(ImageTools, AResizedPictureHasTheSizeAskedForAtAnyDensity) {
    QImage big(100, 100, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::green);
    for (const double scale : {1.0, 2.0, 1.5}) {
        const QImage small = ImageTools::scaled(big, {50, 50}, scale);
        EXPECT_EQ(small.deviceIndependentSize(), QSizeF(50, 50)) << scale;
        EXPECT_EQ(small.size(), QSize(50 * scale, 50 * scale)) << scale;
        EXPECT_EQ(small.pixelColor(small.width() / 2, small.height() / 2), QColor(Qt::green));
    }
    EXPECT_EQ(resize(big, {50, 50}).deviceIndependentSize(), QSizeF(50, 50)) << "at the screen's own density";
    EXPECT_TRUE(resized(big, {0, 50}).isNull());
    EXPECT_TRUE(resize(QImage(), {10, 10}).isNull());
}

TEST(ImageTools, AspectFillTakesTheMiddleBand) {
    EXPECT_EQ(ImageTools::aspectFillSource({400, 400}, {100, 50}), QRectF(0, 100, 400, 200));
    EXPECT_EQ(ImageTools::aspectFillSource({400, 200}, {50, 50}), QRectF(100, 0, 200, 200));
    EXPECT_TRUE(ImageTools::aspectFillSource({0, 200}, {50, 50}).isEmpty());
}

// Mended: the crop is made from a copy taken on the label's thread, and lands on it later.
TEST(ImageTools, AspectFillReplacesThePictureLaterOrNotAtAll) {
    QImage striped(400, 400, QImage::Format_ARGB32_Premultiplied);
    striped.fill(Qt::red);
    QPainter(&striped).fillRect(0, 100, 400, 200, Qt::blue);
    QLabel label;
    label.resize(100, 50);
    label.setPixmap(QPixmap::fromImage(striped));
    aspectFill(&label);
    EXPECT_TRUE(QTest::qWaitFor([&] { return label.pixmap().deviceIndependentSize() == QSizeF(100, 50); }));
    const QImage shown = label.pixmap().toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(shown.width() - 1, shown.height() - 1), QColor(Qt::blue));

    // Another picture set meanwhile stays; a label that goes meanwhile is no harm.
    label.setPixmap(QPixmap::fromImage(striped));
    aspectFill(&label);
    QImage other(10, 10, QImage::Format_ARGB32_Premultiplied);
    other.fill(Qt::yellow);
    label.setPixmap(QPixmap::fromImage(other));
    QTest::qWait(200); // kept fixed: what is shown is that the late picture does not replace it
    EXPECT_EQ(label.pixmap().size(), QSize(10, 10));

    auto *doomed = new QLabel;
    doomed->resize(100, 50);
    doomed->setPixmap(QPixmap::fromImage(striped));
    aspectFill(doomed);
    delete doomed;
    QTest::qWait(200); // kept fixed: what is shown is that the late picture does no harm
}
