// The same widgets on a screen of density 2: pictures keep their size in points, layers draw sharp, frames
// and clicks stay in points.
#include "support/AtScale.h"
#include "support/Windows.h"
#include "widgets/controls/KXControl.h"
#include "widgets/geometry/FrameStore.h"
#include "widgets/geometry/ViewGeometry.h"
#include "widgets/image/ImageTools.h"
#include "widgets/view/ViewAppearance.h"

#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace velmora;

// Mended: at scale 2 the resized picture is 50 x 50 points, backed by 100 x 100 pixels.
TEST(ScaleTwo, AResizedPictureIsTheSizeAskedFor) {
    if (!test::atScale(2)) {
        return;
    }
    QImage big(100, 100, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::green);
    const QImage small = resize(big, {50, 50});
    EXPECT_EQ(small.deviceIndependentSize(), QSizeF(50, 50));
    EXPECT_EQ(small.size(), QSize(100, 100));
    EXPECT_EQ(resized(big, {25, 10}).size(), QSize(50, 20));
}

TEST(ScaleTwo, LayersFramesAndClicksStayInPoints) {
    if (!test::atScale(2)) {
        return;
    }
    QWidget window;
    window.resize(200, 100);
    auto *card = new QWidget(&window);
    ViewGeometry(card).frame_is(10.25, 10, 80, 40);
    setBorderColor(card, QColor(Qt::blue), 1, 6);
    setBgColor(card, QColor(Qt::white));
    auto *control = new KXControl(&window);
    ViewGeometry(control).frame_is(100, 10, 50, 30);
    int clicks = 0;
    QObject::connect(control, &KXControl::clicked, [&] { ++clicks; });
    ASSERT_TRUE(test::showAndWait(window));

    EXPECT_EQ(card->geometry(), QRect(10, 10, 80, 40));
    EXPECT_EQ(FrameStore::frame(card).x(), 10.25);
    const QImage shot = card->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(160, 80));
    EXPECT_EQ(shot.pixelColor(80, 0), QColor(Qt::blue)) << "a border of one point is two pixels";
    EXPECT_EQ(shot.pixelColor(80, 1), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(80, 2), QColor(Qt::white));

    QWindow *handle = window.windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, {}, {125, 25});
    QTest::mouseRelease(handle, Qt::LeftButton, {}, {149, 25});
    QTest::mousePress(handle, Qt::LeftButton, {}, {125, 25});
    QTest::mouseRelease(handle, Qt::LeftButton, {}, {151, 25});
    EXPECT_EQ(clicks, 1);
}
