// Self-drawn window buttons and the base window controller on real windows: the two families' rows and
// glyphs, hover over the row, the window operations and their delayed steps, sheets, and a close handler that
// drops its own controller.
#include "foundation/timing/ManualClock.h"
#include "support/FixedLanguage.h"
#include "support/Keycodes.h"
#include "support/OtherClient.h"
#include "support/RealPointer.h"
#include "support/Windows.h"
#include "widgets/geometry/FrameStore.h"
#include "widgets/window/BaseWindowController.h"
#include "widgets/window/KXWindowOperateView.h"
#include "widgets/window/WindowButtonPainter.h"

#include <QPainter>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

using Type = KXWindowButtonType;

/// One button drawn four times larger than it stands, so that single points can be looked at.
QImage drawn(const WindowButtonState &state, const WindowButtonLook &look) {
    QImage image(52, 52, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(4, 4);
    paintWindowButton(painter, {13, 13}, state, look);
    return image;
}

/// The colour at a point of the button, in points from its top left.
QColor at(const QImage &image, double x, double y) {
    return image.pixelColor(static_cast<int>(x * 4), static_cast<int>(y * 4));
}

QList<QRectF> frames(const KXWindowOperateView &row) {
    QList<QRectF> out;
    for (KXWindowButton *b : row.buttons()) {
        out << FrameStore::frame(b);
    }
    return out;
}

/// A content view of the given size, as an account window's.
QWidget *content(int width, int height) {
    auto *view = new QWidget;
    view->resize(width, height);
    return view;
}

} // namespace

TEST(WindowButtonRow, BothFamiliesPlaceButtonsAlikeAndMeasureTheRowApart) {
    struct Case {
        const char *name;
        QList<Type> types;
        QList<double> xs;
        double accountWidth;
        double kitWidth;
    };
    const Case cases[] = {
        {"close", {Type::close}, {0}, 13, 13},
        {"all three", {Type::close, Type::minimize, Type::fullScreen}, {0, 20.5, 41}, 54, 54},
        {"leaving full screen makes no button", {Type::close, Type::exitFullScreen}, {0}, 33.5, 13},
        {"nothing but leaving full screen", {Type::exitFullScreen}, {}, 13, 0},
    };
    for (const Case &c : cases) {
        KXWindowOperateView account(c.types);
        KXCWindowOperateView kit(c.types);
        for (const KXWindowOperateView *row :
             {static_cast<KXWindowOperateView *>(&account), static_cast<KXWindowOperateView *>(&kit)}) {
            const QList<QRectF> placed = frames(*row);
            ASSERT_EQ(placed.size(), c.xs.size()) << c.name;
            for (qsizetype i = 0; i < placed.size(); ++i) {
                EXPECT_EQ(placed[i], QRectF(c.xs[i], 1, 13, 13)) << c.name;
            }
        }
        EXPECT_EQ(FrameStore::frame(&account).size(), QSizeF(c.accountWidth, 15)) << c.name;
        EXPECT_EQ(FrameStore::frame(&kit).size(), QSizeF(c.kitWidth, 15)) << c.name;
    }
    KXWindowOperateView moved(QList<Type>{Type::close});
    moved.move(30, 40);
    moved.setButtonTypes(QList<Type>{Type::close, Type::minimize});
    EXPECT_EQ(moved.pos(), QPoint(30, 40)) << "the account row keeps its place when rebuilt";
    EXPECT_EQ(moved.button(Type::minimize)->buttonType(), Type::minimize);
    EXPECT_EQ(moved.button(Type::fullScreen), nullptr);
}

TEST(WindowButtonRow, EveryButtonHasANameInTheLanguageInForce) {
    const test::FixedLanguage german(QStringLiteral("de"));
    const QList<Type> types{Type::close, Type::minimize, Type::fullScreen};
    KXWindowOperateView account(types);
    KXCWindowOperateView kit(types);
    const QStringList names{QStringLiteral("Schließen"), QStringLiteral("Minimieren"),
                            QStringLiteral("Vollbild")};
    for (const KXWindowOperateView *row :
         {static_cast<KXWindowOperateView *>(&account), static_cast<KXWindowOperateView *>(&kit)}) {
        ASSERT_EQ(row->buttons().size(), names.size());
        for (qsizetype i = 0; i < names.size(); ++i) {
            EXPECT_EQ(row->buttons()[i]->accessibleName(), names[i]);
        }
    }
    KXWindowButton *green = account.button(Type::fullScreen);
    green->setButtonType(Type::exitFullScreen);
    EXPECT_EQ(green->accessibleName(), QStringLiteral("Vollbild beenden")) << "the name follows the type";
}

TEST(WindowButtonPainter, TheTwoFamiliesDrawTheirOwnGlyphsTheRightWayUp) {
    const WindowButtonState closeHovered{Type::close, true, true, false};
    const QImage account = drawn(closeHovered, WindowButtonLook::account());
    const QImage kit = drawn(closeHovered, WindowButtonLook::kit());
    EXPECT_EQ(at(account, 6.5, 6.5), QColor(118, 52, 51));
    EXPECT_EQ(at(kit, 6.5, 6.5), QColor(77, 0, 0));
    // A point 0.75 off the cross's stroke: inside the wide stroke, outside the thin one.
    EXPECT_EQ(at(account, 5.42, 4.58), QColor(118, 52, 51));
    EXPECT_NE(at(kit, 5.42, 4.58), QColor(77, 0, 0));

    // The bar reaches to 0.2 of the width in the kit, to 0.25 in the account family.
    const WindowButtonState minimizeHovered{Type::minimize, true, true, false};
    EXPECT_EQ(at(drawn(minimizeHovered, WindowButtonLook::kit()), 3.0, 6.5), QColor(153, 88, 1));
    EXPECT_NE(at(drawn(minimizeHovered, WindowButtonLook::account()), 3.0, 6.5), QColor(153, 88, 1));

    // The full-screen triangles were drawn with y upwards: one sits at the top left, one at the bottom right.
    const QImage green = drawn({Type::fullScreen, true, true, false}, WindowButtonLook::account());
    EXPECT_EQ(at(green, 3.8, 3.8), QColor(1, 100, 0));
    EXPECT_EQ(at(green, 9.2, 9.2), QColor(1, 100, 0));
    EXPECT_NE(at(green, 3.8, 9.2), QColor(1, 100, 0));
    const QImage inward = drawn({Type::exitFullScreen, true, true, false}, WindowButtonLook::account());
    EXPECT_EQ(at(inward, 5.8, 5.0), QColor(1, 100, 0)) << "the exit triangles meet at the middle";
    EXPECT_NE(at(inward, 2.0, 2.0), QColor(1, 100, 0));

    // Grey away from an active window and the pointer; no glyph unless hovered.
    const QImage idle = drawn({Type::close, false, false, false}, WindowButtonLook::account());
    EXPECT_EQ(at(idle, 6.5, 6.5), QColor(79, 83, 79));
    EXPECT_EQ(at(drawn({Type::close, true, false, false}, WindowButtonLook::account()), 6.5, 6.5),
              QColor(255, 95, 86));
    // A minimize button of a full-screen window: pale grey and no glyph, hovered or not.
    EXPECT_EQ(at(drawn({Type::minimize, true, true, true}, WindowButtonLook::account()), 6.5, 6.5),
              QColor(94, 98, 94));
}

namespace {

struct ControllerWindow : ::testing::Test {
    void SetUp() override {
        controller = std::make_unique<BaseWindowController>(content(400, 240));
        controller->operateView()->setClock(clock);
        controller->showWindow();
        ASSERT_TRUE(test::showAndWait(*controller->window()));
    }

    [[nodiscard]] QPoint middleOf(Type type) const {
        KXWindowButton *b = controller->operateView()->button(type);
        return b->mapToGlobal(b->rect().center());
    }

    ManualClock clock;
    std::unique_ptr<BaseWindowController> controller;
};

} // namespace

TEST_F(ControllerWindow, TheWindowHasNoTitleBarIsOpaqueAndMovesByItsBackground) {
    KXTransparentTitledWindow *window = controller->window();
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(window->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(window->size(), QSize(400, 240));
    // Mended: a row cut to 35 points hid its third button.
    EXPECT_EQ(FrameStore::frame(controller->operateView()), QRectF(20, 15, 54, 15));
    EXPECT_EQ(controller->operateView()->buttons().size(), 3);
    EXPECT_TRUE(controller->operateView()->button(Type::close)->isActive())
        << "it arrived in an active window";

    const QPoint before = window->pos();
    const QPoint background = window->mapToGlobal(QPoint(200, 150));
    ASSERT_TRUE(test::RealPointer::drag(background, background + QPoint(30, 20)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->pos() == before + QPoint(30, 20); }))
        << window->pos().x() << "," << window->pos().y();
}

TEST_F(ControllerWindow, ThePointerOverTheRowShowsEveryGlyph) {
    KXWindowOperateView *row = controller->operateView();
    ASSERT_TRUE(test::RealPointer::moveTo(row->mapToGlobal(QPoint(17, 7))) &&
                QTest::qWaitFor([&] { return row->button(Type::close)->isHover(); }))
        << "between two buttons, on the row";
    for (KXWindowButton *b : row->buttons()) {
        EXPECT_TRUE(b->isHover());
    }
    ASSERT_TRUE(test::RealPointer::moveTo(middleOf(Type::fullScreen)));
    EXPECT_TRUE(row->button(Type::close)->isHover()) << "moving onto a button stays on the row";
    ASSERT_TRUE(test::RealPointer::moveTo(controller->window()->mapToGlobal(QPoint(300, 200))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !row->button(Type::close)->isHover(); }));
}

// A close handler may drop the controller that runs it; and the release may come anywhere.
TEST_F(ControllerWindow, CloseRunsTheHandlerWhichMayDropTheController) {
    QPointer<KXTransparentTitledWindow> window = controller->window();
    int closes = 0;
    controller->setWindowWillCloseHandler([&] {
        ++closes;
        controller.reset();
    });
    std::optional<Type> handled;
    controller->operateView()->setOperateHandler([&](Type type) { handled = type; });
    const QPoint close = middleOf(Type::close);
    ASSERT_TRUE(test::RealPointer::moveTo(close) && test::RealPointer::press());
    ASSERT_TRUE(test::RealPointer::moveTo(close + QPoint(60, 80)) && test::RealPointer::release());
    EXPECT_TRUE(QTest::qWaitFor([&] { return closes == 1; }));
    EXPECT_EQ(controller, nullptr);
    EXPECT_EQ(handled, Type::close) << "the row stays until its window goes, and reports";
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); })) << "the window goes a moment later";
}

// The desktop's close chord does what the close button does.
TEST_F(ControllerWindow, CtrlWClosesTheWindowAsItsCloseButtonDoes) {
    constexpr quint8 kW = 25;
    int closes = 0;
    controller->setWindowWillCloseHandler([&] { ++closes; });
    std::optional<Type> handled;
    controller->operateView()->setOperateHandler([&](Type type) { handled = type; });
    test::OtherClient keys;
    keys.focus(quint32(controller->window()->winId()));
    ASSERT_TRUE(QTest::qWaitForWindowActive(controller->window(), 3000));
    keys.chord({test::keycode::Control}, kW);
    keys.sync();
    EXPECT_TRUE(QTest::qWaitFor([&] { return closes == 1; }));
    EXPECT_FALSE(controller->window()->isVisible());
    EXPECT_EQ(handled, Type::close);
}

TEST_F(ControllerWindow, FullScreenDisablesMinimizeAndTheGreenButtonSwitchesLater) {
    KXWindowOperateView *row = controller->operateView();
    KXWindowButton *green = row->button(Type::fullScreen);
    KXWindowButton *minimize = row->button(Type::minimize);
    std::optional<Type> handled;
    row->setOperateHandler([&](Type type) { handled = type; });
    ASSERT_TRUE(test::RealPointer::click(middleOf(Type::fullScreen)));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return controller->window()->isFullScreen() && !minimize->isEnabled(); }));
    EXPECT_TRUE(minimize->isWindowFullScreen());
    EXPECT_EQ(handled, Type::fullScreen) << "reported with the type it had when clicked";
    EXPECT_FALSE(green->isHover()) << "a click takes the glyphs away";
    EXPECT_EQ(green->buttonType(), Type::fullScreen);
    clock.advance(200);
    EXPECT_EQ(green->buttonType(), Type::exitFullScreen);

    // Leaving full screen another way leaves the green button as it is.
    controller->window()->showNormal();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !controller->window()->isFullScreen() && minimize->isEnabled(); }));
    EXPECT_EQ(green->buttonType(), Type::exitFullScreen);
}

TEST(KitWindowButtons, MinimizeStaysEnabledInFullScreenAndCloseNeverEndsASheet) {
    KXCWindowButton minimize(Type::minimize);
    minimize.windowDidFullScreen();
    EXPECT_TRUE(minimize.isWindowFullScreen());
    EXPECT_TRUE(minimize.isEnabled());
    minimize.windowDidExiteFullScreen();
    EXPECT_FALSE(minimize.isWindowFullScreen());
    KXWindowButton account(Type::minimize);
    account.windowDidFullScreen();
    EXPECT_FALSE(account.isEnabled());

    QWidget parent;
    parent.resize(300, 200);
    ASSERT_TRUE(test::showAndWait(parent));
    auto *sheet = new QWidget(&parent, Qt::Window | Qt::FramelessWindowHint);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    auto *row = new KXCWindowOperateView({Type::close}, sheet);
    sheet->resize(120, 60);
    ASSERT_TRUE(test::showAndWait(*sheet));
    QPointer<QWidget> gone(sheet);
    KXWindowButton *close = row->button(Type::close);
    ASSERT_TRUE(test::RealPointer::click(close->mapToGlobal(close->rect().center())));
    EXPECT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); })) << "the kit's close closes at once";
}

TEST(AccountWindowButtons, TheCloseButtonOfASheetEndsItFirstAndClosesItLater) {
    ManualClock clock;
    QWidget parent;
    parent.resize(500, 400);
    ASSERT_TRUE(test::showAndWait(parent));
    BaseWindowController controller(content(240, 160), {Type::close});
    controller.operateView()->setClock(clock);
    QWidget *sheet = controller.window();
    sheet->setParent(&parent, sheet->windowFlags());
    sheet->setWindowModality(Qt::WindowModal);
    int closes = 0;
    controller.setWindowWillCloseHandler([&] { ++closes; });
    ASSERT_TRUE(test::showAndWait(*sheet));
    EXPECT_EQ(FrameStore::frame(controller.operateView()), QRectF(20, 15, 35, 15));
    EXPECT_EQ(controller.operateView()->buttons().size(), 1);
    EXPECT_EQ(FrameStore::frame(controller.operateView()->buttons().first()), QRectF(0, 1, 13, 13));

    KXWindowButton *close = controller.operateView()->button(Type::close);
    ASSERT_TRUE(test::RealPointer::click(close->mapToGlobal(close->rect().center())));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sheet->isVisible(); }));
    EXPECT_EQ(closes, 0);
    clock.advance(200);
    EXPECT_EQ(closes, 1);
}

TEST(AccountWindowButtons, ARowArrivingInAFullScreenWindowLeavesFullScreenHalfASecondLater) {
    ManualClock clock;
    QWidget window;
    window.showFullScreen();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isFullScreen(); }));
    auto *row = new KXWindowOperateView(QList<Type>{Type::close, Type::minimize, Type::fullScreen});
    row->setClock(clock);
    row->setParent(&window);
    row->show();
    EXPECT_TRUE(row->button(Type::minimize)->isWindowFullScreen());
    KXWindowButton *green = row->button(Type::fullScreen);
    clock.advance(499);
    EXPECT_EQ(green->buttonType(), Type::fullScreen);
    clock.advance(1);
    EXPECT_EQ(green->buttonType(), Type::exitFullScreen);
}

// Owners that go while a delayed step of theirs is pending: a sheet's close, a green button's switch and a
// row's look at its new window. Nothing may run for them afterwards (the sanitizer build checks the memory).
TEST(PendingOwners, WindowButtonsGoQuietly) {
    ManualClock clock;
    QWidget parent;
    parent.resize(400, 300);
    ASSERT_TRUE(test::showAndWait(parent));
    int closes = 0;
    {
        BaseWindowController sheet(content(200, 100), {Type::close, Type::minimize, Type::fullScreen});
        sheet.operateView()->setClock(clock);
        sheet.setWindowWillCloseHandler([&] { ++closes; });
        sheet.window()->setParent(&parent, sheet.window()->windowFlags());
        sheet.window()->setWindowModality(Qt::WindowModal);
        ASSERT_TRUE(test::showAndWait(*sheet.window()));
        KXWindowButton *close = sheet.operateView()->button(Type::close);
        ASSERT_TRUE(test::RealPointer::click(close->mapToGlobal(close->rect().center())));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet.window()->isVisible(); }));
        EXPECT_GT(clock.pendingCount(), 0);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    {
        KXWindowOperateView row(QList<Type>{Type::fullScreen});
        row.setClock(clock);
        row.show();
        static_cast<void>(QTest::qWaitForWindowExposed(&row, 5000));
    }
    clock.advance(1000);
    EXPECT_EQ(clock.pendingCount(), 0);
    EXPECT_EQ(closes, 0);
}
