// Tracking areas under the real pointer, and gestures from mouse events delivered through the window.
#include "support/RealPointer.h"
#include "support/Windows.h"
#include "widgets/alert/Alert.h"
#include "widgets/panels/FilePanels.h"
#include "widgets/view/Gestures.h"
#include "widgets/view/ViewAppearance.h"
#include "widgets/view/ViewLayer.h"

#include <QPointer>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

struct OnScreen : ::testing::Test {
    void SetUp() override {
        window.setWindowFlag(Qt::WindowStaysOnTopHint);
        window.setGeometry(100, 100, 300, 200);
        view = new QWidget(&window);
        view->setGeometry(50, 50, 100, 60);
        ASSERT_TRUE(test::showAndWait(window));
    }
    QPoint global(QPoint inView) const { return view->mapToGlobal(inView); }

    QWidget window;
    QWidget *view = nullptr;
};

} // namespace

TEST_F(OnScreen, ATrackingAreaReportsThePointerComingInAndGoingOut) {
    test::RealPointer::moveTo(window.mapToGlobal(QPoint(5, 5)));
    TrackingArea *half = addMouseTrackingAreaWithRect(view, QRectF(0, 0, 50, 60));
    TrackingArea *moves =
        addBoundsTrackingArea(view, TrackingOption::MouseMoved | TrackingOption::ActiveAlways);
    QStringList seen;
    QObject::connect(half, &TrackingArea::mouseEntered, [&] { seen << QStringLiteral("in"); });
    QObject::connect(half, &TrackingArea::mouseExited, [&] { seen << QStringLiteral("out"); });
    int moved = 0;
    QObject::connect(moves, &TrackingArea::mouseMoved, [&] { ++moved; });

    test::RealPointer::moveTo(global({10, 10}));
    test::RealPointer::moveTo(global({20, 30}));
    test::RealPointer::moveTo(global({80, 30})); // in the view, out of the area
    test::RealPointer::moveTo(window.mapToGlobal(QPoint(5, 5)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("in"), QStringLiteral("out")}));
    EXPECT_GE(moved, 1);

    removeAllTrackingAreas(view);
    test::RealPointer::moveTo(global({10, 10}));
    QTest::qWait(50); // kept fixed: what is shown is that no report comes
    EXPECT_EQ(seen.size(), 2) << "removed areas report nothing";
}

TEST_F(OnScreen, APanReportsEachStepAndTheLatestHandlerServesEveryRecogniser) {
    std::vector<GestureRecognizer::State> steps;
    QPointF last;
    addPanGesture(view, [&](QWidget *v, GestureRecognizer *r) {
        EXPECT_EQ(v, view);
        steps.push_back(r->state());
        last = r->translation();
    });
    QWindow *handle = window.windowHandle();
    const QPoint start = view->geometry().topLeft() + QPoint(10, 10);
    QTest::mousePress(handle, Qt::LeftButton, {}, start);
    QTest::mouseMove(handle, start + QPoint(5, 0));
    QTest::mouseMove(handle, start + QPoint(30, 4));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, start + QPoint(30, 4));
    using S = GestureRecognizer::State;
    EXPECT_EQ(steps, (std::vector<S>{S::Began, S::Changed, S::Ended}));
    EXPECT_EQ(last, QPointF(30, 4));

    // A second recogniser of the same kind with a new handler: every recogniser calls the new one.
    int second = 0;
    GestureRecognizer *added =
        addPanGestureWithHandler(view, [&](QWidget *, GestureRecognizer *) { ++second; });
    const auto drag = [&] {
        QTest::mousePress(handle, Qt::LeftButton, {}, start);
        QTest::mouseMove(handle, start + QPoint(5, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, start + QPoint(5, 0));
    };
    steps.clear();
    drag();
    EXPECT_EQ(second, 2) << "a beginning and an end";
    delete added;
    drag();
    EXPECT_EQ(second, 4) << "the first recogniser, with the latest handler";
    EXPECT_TRUE(steps.empty());
}

TEST_F(OnScreen, ClicksAndHeldPresses) {
    QWindow *handle = window.windowHandle();
    const QPoint at = view->geometry().center();
    int clicks = 0;
    addClickGestureWithHandler(view, [&](QWidget *, GestureRecognizer *r) {
        EXPECT_EQ(r->state(), GestureRecognizer::State::Ended);
        ++clicks;
    });
    QTest::mouseClick(handle, Qt::LeftButton, {}, at);
    EXPECT_EQ(clicks, 1);
    // Wandering off during the press is no click.
    QTest::mousePress(handle, Qt::LeftButton, {}, at);
    QTest::mouseMove(handle, at + QPoint(30, 0));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, at + QPoint(30, 0));
    EXPECT_EQ(clicks, 1);
    // A delegate that refuses lets it fail.
    auto *refusing = new QWidget(&window);
    refusing->setGeometry(200, 10, 40, 40);
    refusing->show();
    int refused = 0;
    addClickGesture(
        refusing, [&](QWidget *, GestureRecognizer *) { ++refused; },
        [](const GestureRecognizer &) { return false; });
    QTest::mouseClick(handle, Qt::LeftButton, {}, refusing->geometry().center());
    EXPECT_EQ(refused, 0);

    auto *held = new QWidget(&window);
    held->setGeometry(200, 100, 40, 40);
    held->show();
    std::vector<GestureRecognizer::State> steps;
    GestureRecognizer *press =
        addPressGesture(held, [&](QWidget *, GestureRecognizer *r) { steps.push_back(r->state()); });
    press->setMinimumPressDuration(50);
    QTest::mousePress(handle, Qt::LeftButton, {}, held->geometry().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !steps.empty(); }));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, held->geometry().center());
    using S = GestureRecognizer::State;
    EXPECT_EQ(steps, (std::vector<S>{S::Began, S::Ended}));
}

TEST_F(OnScreen, AGestureHandlerMayDeleteItsView) {
    QPointer<QWidget> alive(view);
    addClickGesture(view, [](QWidget *v, GestureRecognizer *) { delete v; });
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, view->geometry().center());
    EXPECT_TRUE(alive.isNull());
}

// Owners that go while something of theirs is still pending: a held press, a tracked pointer, an open sheet
// and an open panel. Nothing may run for them afterwards (the sanitizer build checks the memory).
TEST(PendingOwners, GoQuietly) {
    int runs = 0;
    bool gone = false;
    const auto count = [&] { runs += gone ? 1 : 0; };
    {
        QWidget window;
        window.setGeometry(100, 100, 300, 200);
        auto *view = new QWidget(&window);
        view->setGeometry(10, 10, 100, 100);
        ASSERT_TRUE(test::showAndWait(window));
        GestureRecognizer *press = addPressGesture(view, [&](QWidget *, GestureRecognizer *) { count(); });
        press->setMinimumPressDuration(100);
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, {50, 50});
        TrackingArea *area = addMouseTracking(view);
        QObject::connect(area, &TrackingArea::mouseExited, count);
        test::RealPointer::moveTo(view->mapToGlobal(QPoint(20, 20)));
        showForModalWindow(&window, QStringLiteral("Kind tips"), {QStringLiteral("Sure")},
                           [&](qint64) { count(); });
        SavePanel::present(&window, {}, [&](PanelResponse, const std::optional<QUrl> &) { count(); });
        press->setMinimumPressDuration(10000);
        test::catchUpWithServer();
    }
    gone = true;
    test::RealPointer::moveTo({5, 5});
    QTest::qWait(250); // kept fixed: what is shown is that nothing runs
    EXPECT_EQ(runs, 0);
}
