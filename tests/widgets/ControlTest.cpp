// Controls on a shown window, driven through the window as the X server's events are: press, release,
// focus, the click handler's one slot, and clicks that pass through a widget.
#include "support/Windows.h"
#include "widgets/controls/ClickedHandler.h"
#include "widgets/controls/KXCControl.h"
#include "widgets/controls/KXCFlipView.h"
#include "widgets/controls/KXControl.h"
#include "widgets/input/ModifierFlags.h"
#include "widgets/input/PostKeyboardEvent.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

struct Controls : ::testing::Test {
    void SetUp() override {
        window.resize(300, 200);
        plain = new KXCControl(&window);
        inside = new KXControl(&window);
        plain->setGeometry(20, 20, 80, 40);
        inside->setGeometry(120, 20, 80, 40);
        ASSERT_TRUE(test::showAndWait(window));
    }

    /// Presses in the middle of `control` and lets go `offset` away from there, through the window.
    void pressAndRelease(QWidget *control, QPoint offset) {
        QWindow *handle = window.windowHandle();
        const QPoint at = control->geometry().center();
        QTest::mousePress(handle, Qt::LeftButton, {}, at);
        QTest::mouseMove(handle, at + offset);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, at + offset);
    }

    QWidget window;
    KXCControl *plain = nullptr;
    KXControl *inside = nullptr;
};

} // namespace

// The stated difference: one control fires on a release anywhere, the other only inside its bounds.
TEST_F(Controls, ReleaseAnywhereAgainstReleaseInside) {
    struct Case {
        const char *name;
        KXCControl *control;
        QPoint offset;
        int clicks;
    };
    const Case cases[] = {
        {"plain, inside", plain, {5, 5}, 1},
        {"plain, outside", plain, {0, 100}, 1},
        {"bounded, inside", inside, {5, 5}, 1},
        {"bounded, outside", inside, {0, 100}, 0},
        {"bounded, just past the right edge", inside, {41, 0}, 0},
    };
    for (const auto &c : cases) {
        int clicks = 0;
        const auto connection = QObject::connect(c.control, &KXCControl::clicked, [&] { ++clicks; });
        pressAndRelease(c.control, c.offset);
        QObject::disconnect(connection);
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

TEST_F(Controls, APressTakesTheFocusAndADisabledControlDoesNothing) {
    pressAndRelease(inside, {0, 0});
    EXPECT_TRUE(inside->hasFocus());

    int clicks = 0;
    QObject::connect(plain, &KXCControl::clicked, [&] { ++clicks; });
    plain->setEnabled(false);
    pressAndRelease(plain, {0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(plain->hasFocus());
}

TEST_F(Controls, SpaceOrReturnOnTheFocusedControlIsAClick) {
    int clicks = 0;
    QObject::connect(plain, &KXCControl::clicked, [&] { ++clicks; });
    plain->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return plain->hasFocus(); }, 5000));
    QTest::keyClick(plain, Qt::Key_Space);
    QTest::keyClick(plain, Qt::Key_Return);
    QTest::keyClick(plain, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks, 3);
    // With a modifier held the key is some other command's, and another key is no click at all.
    QTest::keyClick(plain, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(plain, Qt::Key_A);
    EXPECT_EQ(clicks, 3);
}

TEST_F(Controls, TheLastHandlerSetWinsWhicheverNameSetIt) {
    QStringList ran;
    ASSERT_TRUE(setClickedHandler(
        inside, [&](QWidget *c) { ran << QStringLiteral("first") + (c == inside ? "" : "?"); }));
    ASSERT_TRUE(setControlClickedHandler(inside, [&](QWidget *) { ran << QStringLiteral("second"); }));
    pressAndRelease(inside, {0, 0});
    EXPECT_EQ(ran, QStringList{QStringLiteral("second")});
    EXPECT_TRUE(static_cast<bool>(clickedHandler(inside)));

    setClickedHandler(inside, nullptr);
    EXPECT_FALSE(static_cast<bool>(controlClickedHandler(inside)));
    pressAndRelease(inside, {0, 0});
    EXPECT_EQ(ran.size(), 1);

    auto *button = new QPushButton(QStringLiteral("Sure"), &window);
    button->setGeometry(20, 100, 80, 30);
    button->show();
    setClickedHandler(button, [&](QWidget *) { ran << QStringLiteral("button"); });
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
    EXPECT_EQ(ran.last(), QStringLiteral("button"));
    EXPECT_FALSE(setClickedHandler(new QLabel(&window), [](QWidget *) {})) << "a label sends no action";
}

TEST_F(Controls, AHandlerMayDeleteItsControl) {
    QPointer<KXControl> control(inside);
    int runs = 0;
    setClickedHandler(inside, [&](QWidget *c) {
        ++runs;
        delete c;
    });
    pressAndRelease(inside, {0, 0});
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(control.isNull());
}

TEST_F(Controls, AWidgetThatIgnoresTheMouseLetsClicksThrough) {
    auto *image = new QLabel(&window);
    image->setGeometry(inside->geometry());
    image->show();
    int clicks = 0;
    setClickedHandler(inside, [&](QWidget *) { ++clicks; });

    setIgnoresMouseEvents(image, true);
    EXPECT_TRUE(ignoresMouseEvents(image));
    pressAndRelease(inside, {0, 0});
    EXPECT_EQ(clicks, 1);

    setIgnoresMouseEvents(image, false);
    pressAndRelease(inside, {0, 0});
    EXPECT_EQ(clicks, 1) << "the image takes the click again";
}

TEST(FlipView, KeepsItsTagAndPlacesAtTheTop) {
    KXFlipView view;
    EXPECT_EQ(view.tag(), 0);
    view.setTag(7);
    EXPECT_EQ(view.tag(), 7);
    auto *child = new QWidget(&view);
    child->setGeometry(0, 0, 10, 10);
    view.resize(100, 100);
    EXPECT_EQ(view.mapTo(view.window(), child->pos()).y(), 0);
}

TEST(ModifierFlags, TestsLookAtTheFourModifierKeysOnly) {
    using namespace ModifierFlags;
    constexpr quint64 capsLock = ModifierFlag::CapsLock;
    constexpr quint64 kShift = ModifierFlag::Shift;
    constexpr quint64 kControl = ModifierFlag::Control;
    constexpr quint64 kOption = ModifierFlag::Option;
    constexpr quint64 kCommand = ModifierFlag::Command;
    EXPECT_FALSE(hasSameModifierKeys(capsLock, 0));
    EXPECT_TRUE(isOnlyCommand(kCommand | capsLock));
    EXPECT_TRUE(hasSameModifierKeys(kControl | kShift | capsLock, kShift | kControl));
    EXPECT_FALSE(isOnlyControl(kControl | kOption));
    EXPECT_TRUE(containsAll(kControl | kOption, kOption));
    EXPECT_TRUE(modifierKeysEqual(kOption | capsLock | 0x800000, kOption));
    EXPECT_TRUE(isControlKeyCode(62) && isShiftKeyCode(56) && isCommandKeyCode(54) && isOptionKeyCode(61));
    EXPECT_FALSE(isControlKeyCode(55));
}

TEST(PostKeyboardEvent, ArrowKeysCarryTheFunctionBit) {
    EXPECT_EQ(keyboardEventFlags(123, std::nullopt), 0x800000u);
    EXPECT_EQ(keyboardEventFlags(126, 0x100000), 0x900000u);
    EXPECT_EQ(keyboardEventFlags(36, std::nullopt), 0u);
    EXPECT_EQ(keyboardEventFlags(124, 0x800000), 0x800000u);
}

TEST(PostKeyboardEvent, AKeyArrivesInTheFocusedField) {
    QWidget window;
    auto *field = new QLineEdit(&window);
    field->setGeometry(10, 10, 200, 30);
    ASSERT_TRUE(test::showAndWait(window));
    field->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus() && window.isActiveWindow(); }));
    // Stored key codes: 0 is A, 11 is B; Shift makes the capital.
    ASSERT_TRUE(postKeyboardEvent(0));
    ASSERT_TRUE(postKeyboardEvent(11, ModifierFlag::Shift));
    EXPECT_TRUE(QTest::qWaitFor([&] { return field->text() == QStringLiteral("aB"); }))
        << field->text().toStdString();
}
