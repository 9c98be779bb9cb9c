// Frame arithmetic of views and windows: the always-writing family and the family that skips small changes
// and needs a parent, on widgets in a shown window.
#include "support/RealPointer.h"
#include "support/Windows.h"
#include "widgets/geometry/FrameStore.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/geometry/ViewGeometry.h"
#include "widgets/geometry/WindowFrame.h"
#include "widgets/geometry/WindowGeometry.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace velmora;

namespace {

/// Counts the moves and resizes a widget really gets.
class GeometryEvents : public QObject {
public:
    explicit GeometryEvents(QWidget *w) { w->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Move || e->type() == QEvent::Resize) {
            ++count;
        }
        return false;
    }
};

struct Shown : ::testing::Test {
    void SetUp() override {
        window.resize(300, 200);
        ASSERT_TRUE(test::showAndWait(window));
        FrameStore::setFrame(&window, QRectF(window.geometry()));
        view = new QWidget(&window);
        sibling = new QWidget(&window);
        view->show();
        sibling->show();
    }
    QWidget window;
    QWidget *view = nullptr;
    QWidget *sibling = nullptr;
};

QRectF frameOf(const QWidget *w) {
    return FrameStore::frame(w);
}

} // namespace

TEST(FrameStore, KeepsFractionsWhileTheWidgetStaysPut) {
    QWidget parent;
    auto *child = new QWidget(&parent);
    FrameStore::setFrame(child, {10.4, 20.6, 99.7, 0.2});
    EXPECT_EQ(frameOf(child), QRectF(10.4, 20.6, 99.7, 0.2));
    EXPECT_EQ(child->geometry(), QRect(10, 21, 100, 0));
    // Moved by someone else: the widget's own geometry is the truth again.
    child->move(50, 50);
    EXPECT_EQ(frameOf(child), QRectF(50, 50, 100, 0));
    // Touching frames still touch once rounded.
    EXPECT_EQ(FrameStore::applied({0.5, 0, 10.4, 1}).right() + 1,
              FrameStore::applied({10.9, 0, 5, 1}).left());
    EXPECT_EQ(FrameStore::applied({5, 5, -20, -3}), QRect(5, 5, 0, 0));
}

TEST(FrameStore, MovesMoreThanAToleranceComponentByComponent) {
    const QRectF f(10, 10, 100, 20);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(FrameStore::movesMoreThan(f, {10, 10, 100.1, 20}, 0.1));
    EXPECT_TRUE(FrameStore::movesMoreThan(f, {10, 10, 100.2, 20}, 0.1));
    EXPECT_TRUE(FrameStore::movesMoreThan(f, {9.85, 10, 100, 20}, 0.1));
    EXPECT_FALSE(FrameStore::movesMoreThan(f, {nan, 10, 100, 20}, 0.1));
}

TEST_F(Shown, AccessorsReadAndWriteOneAspect) {
    ViewGeometry g(view);
    g.frame_is(10, 20, 100, 50);
    EXPECT_EQ(g.centerX(), 60);
    EXPECT_EQ(g.bottom(), 70);
    EXPECT_EQ(g.right(), 110);
    EXPECT_EQ(g.centerPoint(), QPointF(50, 25));
    g.setRight(200);
    EXPECT_EQ(frameOf(view), QRectF(100, 20, 100, 50));
    g.setBottom(100);
    EXPECT_EQ(frameOf(view), QRectF(100, 50, 100, 50));
    g.setCenter({0, 0});
    EXPECT_EQ(frameOf(view), QRectF(-50, -25, 100, 50));
    g.setWidth(-4);
    EXPECT_EQ(g.width(), -4) << "a negative width is kept as written";
}

TEST_F(Shown, PlacementsChainAndMeasureTheSiblingAndTheParent) {
    ViewGeometry(sibling).frame_is(10, 10, 50, 30);
    struct Case {
        const char *name;
        std::function<void(ViewGeometry &)> place;
        QRectF expected;
    };
    const std::vector<Case> cases = {
        {"left_spaceTo",
         [&](ViewGeometry &g) { g.size_is(30, 10).left_spaceTo(sibling, 8); },
         {68, 0, 30, 10}},
        {"right_spaceTo",
         [&](ViewGeometry &g) { g.size_is(30, 10).right_spaceTo(sibling, 8); },
         {-28, 0, 30, 10}},
        {"top_spaceTo", [&](ViewGeometry &g) { g.size_is(30, 10).top_spaceTo(sibling, 8); }, {0, 48, 30, 10}},
        {"bottom_spaceTo",
         [&](ViewGeometry &g) { g.size_is(30, 10).bottom_spaceTo(sibling, 8); },
         {0, -8, 30, 10}},
        {"edgeToSuper", [&](ViewGeometry &g) { g.edgeToSuper(10, 20, 30, 40); }, {20, 10, 240, 160}},
        {"center_equalToSuper",
         [&](ViewGeometry &g) { g.size_is(40, 20).center_equalToSuper(); },
         {130, 90, 40, 20}},
        {"right_spaceToSuper",
         [&](ViewGeometry &g) { g.size_is(40, 20).right_spaceToSuper(10); },
         {250, 0, 40, 20}},
        {"null other", [&](ViewGeometry &g) { g.size_is(30, 10).left_spaceTo(nullptr, 8); }, {8, 0, 30, 10}},
        {"size_equalTo null", [&](ViewGeometry &g) { g.size_equalTo(nullptr); }, {0, 0, 0, 0}},
        {"centerY_equalWithOffset",
         [&](ViewGeometry &g) { g.size_is(10, 10).centerY_equalWithOffset(sibling, 5); },
         {0, 25, 10, 10}},
    };
    for (const auto &c : cases) {
        FrameStore::setFrame(view, {0, 0, 1, 1});
        ViewGeometry g(view);
        c.place(g);
        EXPECT_EQ(frameOf(view), c.expected) << c.name;
    }
}

TEST_F(Shown, AKeptPlacementRecomputesAndOutlivesItsViewHarmlessly) {
    ViewGeometry kept(view);
    kept.size_is(10, 10).right_equalToSuper();
    EXPECT_EQ(frameOf(view).x(), 290);
    ViewGeometry(&window).setWidth(400);
    kept.right_equalToSuper();
    EXPECT_EQ(frameOf(view).x(), 390) << "the parent is measured at the call";
    delete view;
    view = nullptr;
    EXPECT_EQ(kept.x_is(5).view(), nullptr);
}

// The stated difference between the two families: one always writes, the other skips changes of 0.1 or less
// (and then the widget gets no event at all) and ignores the parent it does not have.
TEST_F(Shown, OneFamilyAlwaysWritesTheOtherSkipsSmallChanges) {
    ViewGeometry(view).frame_is(10, 10, 100, 20);
    GeometryEvents events(view);

    ViewFrame(view).setFrameWidth(100.1);
    EXPECT_EQ(frameOf(view).width(), 100);
    ViewFrame(view).setFrameWidth(100.2);
    EXPECT_DOUBLE_EQ(frameOf(view).width(), 100.2);
    ViewFrame(view).frameIs(10.05, 10, 105, 20);
    EXPECT_EQ(frameOf(view), QRectF(10.05, 10, 105, 20)) << "a small change rides along with a large one";
    ViewFrame(view).setFrameX(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(frameOf(view).x(), 10.05);
    QCoreApplication::processEvents();
    const int afterSkips = events.count;

    ViewFrame(view).xIs(10.1).widthIs(105.05).offsetYIs(0.02);
    QCoreApplication::processEvents();
    EXPECT_EQ(events.count, afterSkips) << "skipped changes send no event";
    EXPECT_EQ(frameOf(view), QRectF(10.05, 10, 105, 20));

    ViewGeometry(view).setWidth(105.05);
    EXPECT_DOUBLE_EQ(frameOf(view).width(), 105.05) << "the other family writes even the smallest change";

    QWidget orphan;
    ViewGeometry(&orphan).frame_is(5, 5, 40, 20);
    ViewFrame(&orphan).centerEqualToSuper().rightEqualToSuper().edgeToSuper(0, 0, 0, 0);
    EXPECT_EQ(frameOf(&orphan), QRectF(5, 5, 40, 20)) << "no parent: nothing changes";
    ViewGeometry(&orphan).right_equalToSuper();
    EXPECT_EQ(frameOf(&orphan), QRectF(-40, 5, 40, 20)) << "no parent reads as 0 x 0";
    ViewGeometry(&orphan).edgeToSuper(0, 0, 0, 0);
    EXPECT_EQ(frameOf(&orphan), QRectF(0, 0, 0, 0));
}

TEST_F(Shown, AccountPlacements) {
    ViewGeometry(sibling).frame_is(0, 10, 50, 30);
    ViewFrame f(view);
    f.sizeIs(40, 20).topSpaceTo(sibling, 8);
    EXPECT_EQ(f.frameY(), 48);
    f.setFrameBottom(50);
    EXPECT_EQ(f.frameY(), 30);
    EXPECT_EQ(f.frameBottom(), 50);
    f.frameComponentsIs(std::nullopt, std::nullopt, 60, std::nullopt);
    EXPECT_EQ(frameOf(view), QRectF(0, 30, 60, 20));
    f.sizeIs(40, 20).centerEqualToSuper();
    EXPECT_EQ(f.frameOrigin(), QPointF(130, 90));
    // Middles and right edges of a frame with a negative width count its magnitude in this family.
    ViewGeometry(sibling).frame_is(100, 0, -20, 10);
    EXPECT_EQ(ViewFrame(sibling).frameMaxX(), 100);
    EXPECT_EQ(ViewGeometry(sibling).maxX(), 80);
}

TEST(WindowGeometry, FramesOfAShownWindowInGlobalCoordinates) {
    auto window = WindowGeometry::windowWithClearBackground();
    EXPECT_TRUE(window->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    WindowGeometry g(window.get());
    g.setFrame({100, 100, 400, 300});
    ASSERT_TRUE(test::showAndWait(*window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == QRect(100, 100, 400, 300); }));
    EXPECT_EQ(g.top(), 100);
    EXPECT_EQ(g.bottom(), 400);
    EXPECT_EQ(g.right(), 500);
    EXPECT_EQ(g.centerX(), 300);
    g.setBounds({50, 50, 200, 100});
    EXPECT_EQ(g.frame(), QRectF(100, 100, 200, 100)) << "bounds give a size and keep the origin";
    g.setRight(600);
    EXPECT_EQ(g.x(), 400);
    WindowFrame f(window.get());
    f.setFrameBottom(800);
    EXPECT_EQ(f.frameY(), 700);
    EXPECT_EQ(f.frameHeight(), 100);
    EXPECT_EQ(f.frameHalfSize(), QSizeF(100, 50));
    f.setFrameCenterX(300);
    EXPECT_EQ(g.frame(), QRectF(200, 700, 200, 100));
}

TEST(WindowGeometry, DraggingTheBackgroundMovesTheWindow) {
    auto window = WindowGeometry::windowWithClearBackground();
    window->setWindowFlag(Qt::WindowStaysOnTopHint);
    window->setGeometry(200, 200, 200, 120);
    ASSERT_TRUE(test::showAndWait(*window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->pos() == QPoint(200, 200); }));
    // A real drag, so that the window manager takes part as it does for the user.
    ASSERT_TRUE(
        test::RealPointer::drag(window->mapToGlobal(QPoint(20, 20)), window->mapToGlobal(QPoint(80, 60))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->pos() == QPoint(260, 240); }))
        << window->pos().x() << "," << window->pos().y();
}
