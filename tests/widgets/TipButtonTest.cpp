// The tip button under the desktop's pointer: its tip in and out, which tip is in force, the class-wide
// switch, the tint while hovered, a state change while the tip shows, and where the tip stands.
#include "support/RealPointer.h"
#include "support/Windows.h"
#include "widgets/appearance/SystemColors.h"
#include "widgets/tip/KXTipButton.h"

#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

QIcon square(QColor colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

struct TipButtons : ::testing::Test {
    void SetUp() override {
        window.setGeometry(200, 200, 240, 120);
        // The field takes the focus when the window comes up; a button with the focus shows its tip.
        field = new QLineEdit(&window);
        field->setGeometry(100, 10, 120, 24);
        button = new KXTipButton(square(Qt::black), QStringLiteral("Pin"), std::nullopt,
                                 QStringLiteral("Unpin"), true, false, &window);
        button->move(40, 40);
        ASSERT_TRUE(test::showAndWait(window));
        field->setFocus();
        ASSERT_TRUE(test::RealPointer::moveTo(window.mapToGlobal(QPoint(200, 100))));
        button->hideTip();
    }
    void TearDown() override { KXTipButton::setDefaultIsShowTip(true); }

    [[nodiscard]] bool hover() {
        return test::RealPointer::moveTo(button->mapToGlobal(button->rect().center())) &&
               QTest::qWaitFor([&] { return button->underMouse(); });
    }

    QWidget window;
    QLineEdit *field = nullptr;
    KXTipButton *button = nullptr;
};

} // namespace

TEST_F(TipButtons, TheTipComesWithThePointerAndGoesWithIt) {
    ASSERT_TRUE(hover());
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->tipWindow() && button->tipWindow()->isVisible(); }));
    KXTipWindow *tip = button->tipWindow();
    EXPECT_EQ(tip->titleLabel()->text(), QStringLiteral("Pin"));
    EXPECT_EQ(tip->y(), button->mapToGlobal(QPoint(0, button->height())).y() + 8)
        << "8 points under the button";
    EXPECT_EQ(tip->x(), button->mapToGlobal(button->rect().center()).x()) << "at the pointer";
    EXPECT_EQ(button->contentTintColor(), SystemColors::color(SystemColor::ControlAccent));

    // A state change while it shows changes its text at once.
    const int narrow = tip->width();
    button->setChecked(true);
    EXPECT_EQ(tip->titleLabel()->text(), QStringLiteral("Unpin"));
    EXPECT_GT(tip->width(), narrow);

    QPointer<KXTipWindow> gone(tip);
    ASSERT_TRUE(test::RealPointer::moveTo(window.mapToGlobal(QPoint(200, 100))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); }));
    EXPECT_EQ(button->contentTintColor(), SystemColors::color(SystemColor::SecondaryLabel));
}

TEST_F(TipButtons, TakingTheFocusShowsTheTipAndLosingItHidesIt) {
    button->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->tipWindow() != nullptr; }));
    QPointer<KXTipWindow> tip(button->tipWindow());
    field->setFocus();
    EXPECT_TRUE(QTest::qWaitFor([&] { return tip.isNull(); }));
}

TEST_F(TipButtons, TheClassWideSwitchAndTheButtonsOwn) {
    KXTipButton::setDefaultIsShowTip(false);
    ASSERT_TRUE(hover());
    QTest::qWait(100); // kept fixed: what is shown is that no tip comes
    EXPECT_EQ(button->tipWindow(), nullptr);
    EXPECT_EQ(button->contentTintColor(), SystemColors::color(SystemColor::ControlAccent))
        << "the image is tinted even when no tip shows";
    ASSERT_TRUE(test::RealPointer::moveTo(window.mapToGlobal(QPoint(200, 100))));
    button->setIsShowTip(true);
    ASSERT_TRUE(hover());
    EXPECT_TRUE(QTest::qWaitFor([&] { return button->tipWindow() != nullptr; }));
}

TEST_F(TipButtons, HidingRemovingOrDeletingTheButtonClosesTheTip) {
    for (int way = 0; way < 3; ++way) {
        ASSERT_TRUE(hover());
        ASSERT_TRUE(QTest::qWaitFor([&] { return button->tipWindow() != nullptr; })) << way;
        QPointer<KXTipWindow> tip(button->tipWindow());
        if (way == 0) {
            button->hide();
            button->show();
        } else if (way == 1) {
            button->setParent(nullptr);
            button->setParent(&window);
            button->show();
        } else {
            delete button;
            button = nullptr;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(tip.isNull()) << way;
        ASSERT_TRUE(test::RealPointer::moveTo(window.mapToGlobal(QPoint(200, 100))));
    }
}

TEST(TipButton, WhichTipIsInForce) {
    // NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): fields in the order the table reads.
    struct Case {
        const char *name;
        bool alternateImage;
        std::optional<QString> alternateTip;
        bool on;
        std::optional<QString> shown;
    };
    const Case cases[] = {
        {"off", true, QStringLiteral("Unpin"), false, QStringLiteral("Pin")},
        {"on, with an alternate tip", false, QStringLiteral("Unpin"), true, QStringLiteral("Unpin")},
        {"on, an alternate image but no alternate tip", true, std::nullopt, true, std::nullopt},
        {"on, neither", false, std::nullopt, true, QStringLiteral("Pin")},
    };
    for (const Case &c : cases) {
        KXTipButton b(square(Qt::black), QStringLiteral("Pin"),
                      c.alternateImage ? std::optional<QIcon>(square(Qt::red)) : std::nullopt, c.alternateTip,
                      true, false);
        EXPECT_EQ(b.isCheckable(), c.alternateImage || c.alternateTip.has_value()) << c.name;
        b.setCheckable(true);
        b.setChecked(c.on);
        EXPECT_EQ(b.currentTip(), c.shown) << c.name;
    }
    KXTipButton alone(square(Qt::black), QStringLiteral("Pin"), std::nullopt, std::nullopt, true, false);
    alone.showTip();
    EXPECT_TRUE(alone.tipWindow() == nullptr || !alone.tipWindow()->isVisible()) << "no window, no tip";
}

TEST(TipWindow, StaysFivePointsInsideTheScreen) {
    const QRectF screen(0, 0, 1000, 800);
    const QRectF button(950, 100, 20, 20);
    EXPECT_EQ(KXTipWindow::tipOrigin(button, 960, {80, 20}, screen), QPointF(915, 128));
    EXPECT_EQ(KXTipWindow::tipOrigin({2, 100, 20, 20}, 1, {80, 20}, screen), QPointF(5, 128));
    EXPECT_EQ(KXTipWindow::tipOrigin(button, 400, {80, 20}, screen), QPointF(400, 128));
}
