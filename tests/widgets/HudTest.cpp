// The HUD over real windows: what it shows and where, when it hides and what runs then, that it takes no
// focus and needs no compositor, that it may be told to close its own window, and the account side's calls.
#include "widgets/hud/Hud.h"

#include "foundation/timing/ManualClock.h"
#include "support/AccessibleTree.h"
#include "support/RealPointer.h"
#include "support/Windows.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/hud/HudLayout.h"
#include "widgets/hud/KXHud.h"
#include "widgets/hud/KXHudConfig.h"
#include "widgets/input/PostKeyboardEvent.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>

using namespace velmora;

namespace {

/// A shown window with a focused field, and a clock for the HUD that moves only when told to.
struct HudOnWindow : ::testing::Test {
    void SetUp() override {
        KXHudConfig::share().clock = &clock;
        window = new QWidget;
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setGeometry(120, 120, 420, 300);
        field = new QLineEdit(window);
        field->setGeometry(20, 20, 200, 28);
        button = new QPushButton(QStringLiteral("Sure"), window);
        button->setGeometry(20, 240, 100, 30);
        ASSERT_TRUE(test::showAndWait(*window));
        field->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->hasFocus(); }));
    }
    void TearDown() override {
        delete window.data();
        KXHudConfig::share().clock = &Clock::system();
        // Let hidden HUDs and their hosts go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ManualClock clock;
    QPointer<QWidget> window;
    QLineEdit *field = nullptr;
    QPushButton *button = nullptr;
};

/// Whether the toast's middle is the window's, to the rounding of odd sizes.
bool centredOver(const KXHud *hud, const QWidget *window) {
    const QPointF d = hud->hudWindow()->geometry().toRectF().center() - window->geometry().toRectF().center();
    return std::abs(d.x()) <= 0.5 && std::abs(d.y()) <= 0.5;
}

} // namespace

TEST(HudLayout, MarginsAndSquareness) {
    struct Case {
        const char *name;
        std::optional<QSizeF> custom;
        QSizeF text;
        QSizeF size;
        QPointF customAt;
        QPointF textAt;
    };
    const Case cases[] = {
        {"no text, no view", std::nullopt, {0, 0}, {40, 40}, {}, {20, 20}},
        {"one letter: square, the text not centred", std::nullopt, {10, 19}, {59, 59}, {}, {20, 20}},
        {"a full line", std::nullopt, {260, 19}, {300, 59}, {}, {20, 20}},
        {"a mark and a line", QSizeF(40, 40), {100, 19}, {140, 119}, {50, 20}, {20, 80}},
        {"a mark alone", QSizeF(40, 40), {0, 0}, {80, 80}, {20, 20}, {40, 80}},
    };
    for (const Case &c : cases) {
        const HudLayout layout = HudLayout::of(c.custom, c.text);
        EXPECT_EQ(layout.size, c.size) << c.name;
        EXPECT_EQ(layout.text.topLeft(), c.textAt) << c.name;
        if (c.custom) {
            EXPECT_EQ(layout.custom.topLeft(), c.customAt) << c.name;
        }
    }
}

TEST(HudProgress, PercentIsCutDownAndKeptInRange) {
    const std::pair<double, const char *> cases[] = {
        {1.5, "100%"}, {-0.2, "0%"}, {0.999, "99%"}, {0.29, "29%"}, {std::nan(""), "0%"}, {1, "100%"},
    };
    for (const auto &[progress, text] : cases) {
        KXHudProgressView ring;
        ring.setProgress(progress);
        EXPECT_EQ(ring.progressText(), QLatin1String(text)) << progress;
        EXPECT_GE(ring.progress(), 0);
        EXPECT_LE(ring.progress(), 1);
    }
}

TEST_F(HudOnWindow, ASuccessShowsCentredTakesNoFocusAndHidesOnceAfterASecond) {
    int completions = 0;
    QPointer<KXHud> hud = KXHud::showSuccess(QStringLiteral("Save succeed"), window, [&] { ++completions; });
    ASSERT_TRUE(hud);
    QWidget *toast = hud->hudWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(toast));
    EXPECT_TRUE(centredOver(hud, window));
    // From the top: 20, the 40 x 40 mark, 20, the text, 20.
    EXPECT_EQ(hud->customView()->size(), QSize(40, 40));
    EXPECT_EQ(hud->customView()->y(), 20);
    EXPECT_LE(std::abs(hud->customView()->geometry().toRectF().center().x() - toast->width() / 2.0), 0.5);
    EXPECT_EQ(hud->textLabel()->y(), 80);
    EXPECT_EQ(toast->height(), 80 + hud->textLabel()->height() + 20);

    // The toast is no focus window and needs no compositor: opaque, its corners cut by its shape.
    EXPECT_TRUE(toast->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_FALSE(toast->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_FALSE(toast->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(toast->mask().contains(toast->rect().center()));
    QTest::qWait(100); // kept fixed: what is shown is that the window stays active
    EXPECT_TRUE(window->isActiveWindow());
    EXPECT_TRUE(field->hasFocus());
    // Keys still reach the field while the toast shows.
    ASSERT_TRUE(postKeyboardEvent(0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return field->text() == QStringLiteral("a"); }));

    clock.advance(999);
    EXPECT_TRUE(toast->isVisible());
    EXPECT_EQ(completions, 0);
    clock.advance(1);
    EXPECT_FALSE(toast->isVisible());
    EXPECT_EQ(completions, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(hud.isNull()) << "a hidden HUD goes";
}

// Mended: a HUD hidden before its time ran its completion again when the time came.
TEST_F(HudOnWindow, AHudHiddenEarlyRunsItsCompletionOnce) {
    int completions = 0;
    QPointer<KXHud> hud = KXHud::showError(QStringLiteral("Export Failed"), window, [&] { ++completions; });
    KXHud::hideHUDForWindow(window);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(hud->isHidden());
    KXHud::hideHUD(hud);
    clock.advance(2000);
    EXPECT_EQ(completions, 1);
}

TEST_F(HudOnWindow, ACompletionMayCloseOrDeleteItsOwnWindow) {
    KXHud::showSuccess(QStringLiteral("Login successful!"), window, [&] { window->close(); });
    KXHud::showText(QStringLiteral("Bye"), window, 0.5, [&] { delete window.data(); });
    clock.advance(500);
    EXPECT_TRUE(window.isNull()) << "deleted from the second HUD's completion";
    clock.advance(1000);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // And the other way round: the window goes first, with a hide pending.
    auto *other = new QWidget;
    other->resize(200, 100);
    ASSERT_TRUE(test::showAndWait(*other));
    int completions = 0;
    QPointer<KXHud> hud = KXHud::showText(QStringLiteral("Later"), other, [&] { ++completions; });
    delete other;
    EXPECT_TRUE(hud.isNull());
    clock.advance(2000);
    EXPECT_EQ(completions, 0);
}

TEST_F(HudOnWindow, SpinnersAndRingsStayUntilHidden) {
    QPointer<KXHud> loading = KXHud::showLoading(QString(), window);
    QPointer<KXHud> ring = KXHud::showProgress(0.25, window);
    EXPECT_FALSE(loading->textLabel()->isVisible()) << "an empty text gives the spinner alone";
    EXPECT_EQ(ring->textLabel()->text(), QStringLiteral("25%"));
    ring->showProgress(0.999);
    EXPECT_EQ(ring->textLabel()->text(), QStringLiteral("99%"));
    auto *sameRing = ring->customView();
    ring->showProgress(0.5, QStringLiteral("Uploading"));
    EXPECT_EQ(ring->customView(), sameRing);
    EXPECT_EQ(ring->textLabel()->text(), QStringLiteral("Uploading"));

    clock.advance(60000);
    EXPECT_FALSE(loading->isHidden());
    EXPECT_FALSE(ring->isHidden());
    QWidget plain;
    KXHud::hideHUDForWindow(&plain);
    KXHud::hideHUDForWindow(window);
    EXPECT_TRUE(loading->isHidden());
    EXPECT_TRUE(ring->isHidden());
}

TEST_F(HudOnWindow, InstanceHidesAndChanges) {
    QPointer<KXHud> hud = KXHud::showLoading(QStringLiteral("Loading"), window);
    int completions = 0;
    hud->hideAfterDelay(0, [&] { ++completions; });
    clock.advance(5000);
    EXPECT_FALSE(hud->isHidden()) << "a delay of 0 only replaces the completion";

    hud->hide();
    clock.advance(999);
    EXPECT_FALSE(hud->isHidden());
    clock.advance(1);
    EXPECT_TRUE(hud->isHidden());
    EXPECT_EQ(completions, 0) << "hide clears the completion";

    QPointer<KXHud> text = KXHud::showLoading(QStringLiteral("Loading"), window);
    text->showText(QStringLiteral("Done"), 0.0, [&] { ++completions; });
    EXPECT_EQ(text->customView(), nullptr);
    clock.advance(0);
    EXPECT_TRUE(text->isHidden()) << "a delay of 0 hides at the next turn";
    EXPECT_EQ(completions, 1);
}

TEST_F(HudOnWindow, AScreenReaderFindsEachToastAsANotificationNamedByItsText) {
    // From the program's root down, as a screen reader comes to a window that appears.
    QAccessibleInterface *program = QAccessible::queryAccessibleInterface(qApp);
    const auto notification = [&](const QString &name) -> QAccessibleInterface * {
        for (int i = 0; i < program->childCount(); ++i) {
            QAccessibleInterface *shown = program->child(i);
            if (shown != nullptr && shown->role() == QAccessible::Notification &&
                shown->text(QAccessible::Name) == name && !shown->state().invisible) {
                return shown;
            }
        }
        return nullptr;
    };
    QPointer<KXHud> saved = KXHud::showSuccess(QStringLiteral("Save succeed"), window);
    QPointer<KXHud> ring = KXHud::showProgress(0.25, window);
    EXPECT_NE(notification(QStringLiteral("Save succeed")), nullptr)
        << test::describeAccessibleTree(saved->hudWindow()).toStdString();
    EXPECT_NE(notification(QStringLiteral("25%")), nullptr);

    // A toast that changes its text is named anew.
    ring->showProgress(0.5, QStringLiteral("Uploading"));
    EXPECT_NE(notification(QStringLiteral("Uploading")), nullptr);
    saved->showError(QStringLiteral("Export Failed"));
    EXPECT_NE(notification(QStringLiteral("Export Failed")), nullptr);
    EXPECT_EQ(notification(QStringLiteral("Save succeed")), nullptr);

    clock.advance(1000);
    EXPECT_EQ(notification(QStringLiteral("Export Failed")), nullptr) << "a hidden toast is gone";
    KXHud::hideHUD(ring);
}

TEST_F(HudOnWindow, EachToastIsReadOutWhenItShowsAndAgainWhenItsTextChanges) {
    // A screen reader reads a notification out when it shows; that its name changed it does not read.
    const test::AccessibleEvents heard;
    const auto readOut = [&] { return heard.names(QAccessible::ObjectShow, QAccessible::Notification); };
    const QString refusal = QStringLiteral("Shortcut has been registered by system");
    QPointer<KXHud> first = KXHud::showError(refusal, window);
    QPointer<KXHud> second = KXHud::showError(refusal, window);
    EXPECT_EQ(readOut(), (QStringList{refusal, refusal})) << heard.describe().toStdString();

    first->showSuccess(QStringLiteral("Save succeed"));
    second->showLoading(QStringLiteral("Uploading"));
    EXPECT_EQ(readOut(), (QStringList{refusal, refusal, "Save succeed", "Uploading"}))
        << heard.describe().toStdString();
    // The same text again is no new message.
    first->showSuccess(QStringLiteral("Save succeed"));
    EXPECT_EQ(readOut().size(), 4) << heard.describe().toStdString();
    clock.advance(1000);
    EXPECT_TRUE(first.isNull() || first->isHidden());
    KXHud::hideHUD(second);
}

TEST_F(HudOnWindow, TheWindowBeneathTakesNoClicksAndMovesWithADrag) {
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    QPointer<KXHud> hud = KXHud::showLoading(QStringLiteral("Loading"), window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(hud->hudWindow()));
    const QPoint buttonAt = button->mapToGlobal(button->rect().center());
    ASSERT_TRUE(test::RealPointer::click(buttonAt));
    EXPECT_EQ(clicks, 0);

    const QPoint before = window->pos();
    const QPoint onHud = hud->hudWindow()->geometry().center();
    ASSERT_TRUE(test::RealPointer::drag(onHud, onHud + QPoint(40, 30)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->pos() == before + QPoint(40, 30); }))
        << window->pos().x() << "," << window->pos().y();
    EXPECT_TRUE(QTest::qWaitFor([&] { return centredOver(hud, window); }));

    KXHud::hideHUD(hud);
    test::catchUpWithServer(); // the server has unmapped it
    ASSERT_TRUE(test::RealPointer::click(button->mapToGlobal(button->rect().center())));
    EXPECT_TRUE(QTest::qWaitFor([&] { return clicks == 1; })) << "clicks arrive again once it has gone";
}

// Light and dark per window: the automatic HUD stands out against the window beneath it.
TEST_F(HudOnWindow, TheAutomaticStyleFollowsTheWindowBeneath) {
    for (const auto &[scheme, style] :
         {std::pair{ColorScheme::Light, KXHudStyleDark}, std::pair{ColorScheme::Dark, KXHudStyleLight}}) {
        WidgetTheme::share().setForcedScheme(window, scheme);
        QPointer<KXHud> hud = KXHud::showSuccess(QStringLiteral("Save succeed"), window);
        EXPECT_EQ(hud->style(), style);
        const QImage mark = hud->customView()->grab().toImage();
        // The ring of the mark crosses the middle of its top edge.
        const QColor ringColour = mark.pixelColor(mark.width() / 2, mark.height() * 7 / 80);
        EXPECT_EQ(ringColour.lightness() > 128, style == KXHudStyleDark) << ringColour.name().toStdString();
        KXHud::hideHUD(hud);
    }
    WidgetTheme::share().setForcedScheme(window, std::nullopt);
}

TEST(HudPictures, EveryMarkIsThereAndAnUnknownNameIsNot) {
    for (const char *name :
         {"success_white@2x.png", "success_black@2x.png", "error_white@2x.png", "error_black@2x.png"}) {
        const QImage image = KXHud::bundleImage(QLatin1String(name));
        ASSERT_FALSE(image.isNull()) << name;
        EXPECT_EQ(image.deviceIndependentSize(), QSizeF(40, 40)) << name;
    }
    EXPECT_TRUE(KXHud::bundleImage(QStringLiteral("warning@2x.png")).isNull());
    KXHudImageView other(5);
    KXHud::setImageView(&other, KXHudStyleDark);
    EXPECT_TRUE(other.image().isNull()) << "a view of another tag stays as it is";
}

TEST_F(HudOnWindow, TheAccountSideShowsOverTheGivenOrActiveWindowOnly) {
    int completions = 0;
    QPointer<KXHud> overActive =
        Hud::showError(QStringLiteral("Login expired!"), nullptr, [&] { ++completions; });
    ASSERT_TRUE(overActive);
    EXPECT_EQ(overActive->targetWindow(), window);
    EXPECT_EQ(Hud::showLoading(QString()), nullptr);
    EXPECT_EQ(Hud::showText(QStringLiteral("Note")), nullptr);
    Hud::hide();
    EXPECT_FALSE(overActive->isHidden()) << "hide without a window does nothing";
    Hud::hide(window);
    EXPECT_TRUE(overActive->isHidden());
    EXPECT_EQ(completions, 1);

    window->hide();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }));
    EXPECT_EQ(Hud::showSuccess(QStringLiteral("Logged out successfully!"), nullptr, [&] { ++completions; }),
              nullptr);
    EXPECT_EQ(completions, 2) << "with no window at all the completion runs at once";
}
