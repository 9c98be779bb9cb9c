// Image views and layer pictures, drawn and looked at; pointer tracking with a handler under the real
// pointer, replaced, stopped from its own handler, and gone with its view.
#include "support/FixedAppearance.h"
#include "support/RealPointer.h"
#include "support/Windows.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/image/ImageView.h"
#include "widgets/view/MouseTracking.h"
#include "widgets/view/ViewAppearance.h"
#include "widgets/view/ViewLayer.h"

#include <QPainter>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

/// A picture of one colour above another.
QImage halves(QSize size, QColor top, QColor bottom) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width(), size.height() / 2, top);
    painter.fillRect(0, size.height() / 2, size.width(), size.height() - size.height() / 2, bottom);
    return image;
}

QColor pixelAt(QWidget *w, QPoint at) {
    return w->grab().toImage().pixelColor(at * w->devicePixelRatioF());
}

} // namespace

TEST(ImageView, ScalingAndAlignmentPlaceThePicture) {
    const QRectF bounds(0, 0, 100, 50);
    struct Case {
        const char *name;
        QSizeF picture;
        ImageScaling scaling;
        ImageAlignment alignment;
        QRectF placed;
    };
    const Case cases[] = {
        {"down: a small one stays",
         {20, 10},
         ImageScaling::ProportionallyDown,
         ImageAlignment::Center,
         {40, 20, 20, 10}},
        {"down: a large one shrinks",
         {200, 200},
         ImageScaling::ProportionallyDown,
         ImageAlignment::Center,
         {25, 0, 50, 50}},
        {"up or down",
         {20, 10},
         ImageScaling::ProportionallyUpOrDown,
         ImageAlignment::TopLeft,
         {0, 0, 100, 50}},
        {"each axis",
         {10, 10},
         ImageScaling::AxesIndependently,
         ImageAlignment::BottomRight,
         {0, 0, 100, 50}},
        {"none, bottom right", {20, 10}, ImageScaling::None, ImageAlignment::BottomRight, {80, 40, 20, 10}},
        {"none, left", {20, 10}, ImageScaling::None, ImageAlignment::Left, {0, 20, 20, 10}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ImageView::placed(c.picture, bounds, c.scaling, c.alignment), c.placed) << c.name;
    }
}

TEST(ImageView, MadeByNameOrPictureAndDrawnAsATemplateInTheLabelColour) {
    ImageView *missing = ImageView::make(QStringLiteral("no_such_picture"), true);
    EXPECT_TRUE(missing->image().isNull());
    EXPECT_FALSE(missing->isTemplate()) << "no picture takes no template flag";
    delete missing;

    test::FixedAppearance desktop;
    QImage red(16, 16, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    std::unique_ptr<ImageView> view(ImageView::make(red, true, ImageScaling::AxesIndependently));
    view->resize(16, 16);
    EXPECT_TRUE(view->isTemplate());
    EXPECT_LT(pixelAt(view.get(), {8, 8}).lightness(), 80) << "dark ink on light";
    desktop.setScheme(ColorScheme::Dark);
    EXPECT_GT(pixelAt(view.get(), {8, 8}).lightness(), 180) << "light ink on dark";
}

TEST(LayerImage, FillsTheViewWithTheMiddleOfThePictureInsideItsCorners) {
    QWidget view;
    view.resize(100, 50);
    // The middle band of a square picture: rows 25 to 75 of 100, red above blue.
    setLayerImage(&view, halves({100, 100}, Qt::red, Qt::blue));
    EXPECT_EQ(pixelAt(&view, {50, 2}), QColor(Qt::red));
    EXPECT_EQ(pixelAt(&view, {50, 47}), QColor(Qt::blue));
    setCornerRadius(&view, 12);
    EXPECT_NE(pixelAt(&view, {0, 0}), QColor(Qt::red)) << "the corner is cut";
}

namespace {

struct Tracked : ::testing::Test {
    void SetUp() override {
        window.setGeometry(100, 100, 300, 200);
        view = new QWidget(&window);
        view->setGeometry(50, 50, 100, 60);
        ASSERT_TRUE(test::showAndWait(window));
        ASSERT_TRUE(test::RealPointer::moveTo(outside()));
    }
    QPoint inside(QPoint at = {20, 20}) const { return view->mapToGlobal(at); }
    QPoint outside() const { return window.mapToGlobal(QPoint(5, 5)); }

    QWidget window;
    QWidget *view = nullptr;
};

} // namespace

TEST_F(Tracked, EnteredAndExitedByDefaultAndMovesWhenAskedFor) {
    QList<KXMouseTrackingPhase> seen;
    trackMouse(view, [&](QWidget *v, KXMouseTrackingPhase phase, QPointF) {
        EXPECT_EQ(v, view);
        seen << phase;
    });
    ASSERT_TRUE(test::RealPointer::moveTo(inside()));
    ASSERT_TRUE(test::RealPointer::moveTo(inside({30, 30})));
    ASSERT_TRUE(test::RealPointer::moveTo(outside()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (QList{KXMouseTrackingPhase::entered, KXMouseTrackingPhase::exited}));

    // Tracking again replaces the tracker: one area, the second handler only.
    seen.clear();
    QList<KXMouseTrackingPhase> second;
    trackMouse(
        view, [&](QWidget *, KXMouseTrackingPhase phase, QPointF) { second << phase; },
        MouseTracking::kDefaultOptions | TrackingOption::MouseMoved);
    EXPECT_EQ(view->findChildren<TrackingArea *>().size(), 1);
    ASSERT_TRUE(test::RealPointer::moveTo(inside()));
    ASSERT_TRUE(test::RealPointer::moveTo(inside({30, 30})));
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.contains(KXMouseTrackingPhase::moved); }));
    EXPECT_TRUE(seen.isEmpty());

    // Hidden with the pointer over it: cancelled, and no exit after it.
    view->hide();
    static_cast<void>(QTest::qWaitFor(
        [&] { return !second.isEmpty() && second.last() == KXMouseTrackingPhase::cancelled; }, 3000));
    EXPECT_EQ(second.last(), KXMouseTrackingPhase::cancelled);
    view->show();

    stopTrackingMouse(view);
    EXPECT_FALSE(isTrackingMouse(view));
    EXPECT_TRUE(view->findChildren<TrackingArea *>().isEmpty());
    const qsizetype before = second.size();
    ASSERT_TRUE(test::RealPointer::moveTo(outside()));
    ASSERT_TRUE(test::RealPointer::moveTo(inside()));
    QTest::qWait(50); // kept fixed: what is shown is that no call comes
    EXPECT_EQ(second.size(), before);
}

TEST_F(Tracked, AHandlerMayStopItsOwnTrackingAndAViewMayGoWithATracker) {
    int calls = 0;
    trackMouse(view, [&](QWidget *v, KXMouseTrackingPhase, QPointF) {
        ++calls;
        stopTrackingMouse(v);
    });
    ASSERT_TRUE(test::RealPointer::moveTo(inside()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 1; }));
    ASSERT_TRUE(test::RealPointer::moveTo(outside()));
    QTest::qWait(50); // kept fixed: what is shown is that no call comes
    EXPECT_EQ(calls, 1);

    // A view of its own type, going with the pointer over it and its tracker in place.
    class Card : public QWidget {
    public:
        using QWidget::QWidget;
        int entered = 0;
    };
    auto *card = new Card(&window);
    card->setGeometry(view->geometry());
    card->show();
    trackMouse(card, [&](QWidget *v, KXMouseTrackingPhase, QPointF) {
        ++static_cast<Card *>(v)->entered;
        ++calls;
    });
    ASSERT_TRUE(test::RealPointer::moveTo(window.mapToGlobal(QPoint(5, 5))));
    ASSERT_TRUE(test::RealPointer::moveTo(card->mapToGlobal(QPoint(20, 20))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls == 2; }));
    delete card;
    ASSERT_TRUE(test::RealPointer::moveTo(outside()));
    QTest::qWait(50); // kept fixed: what is shown is that no call comes
    EXPECT_EQ(calls, 2);
}
