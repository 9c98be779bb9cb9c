// Light and dark per widget: the desktop's scheme, subtrees forced to one, the theme handler's one slot, and
// colours of the program's own drawing resolved for the widget they are drawn on.
#include "platform/appearance/Appearance.h"

#include "support/FixedAppearance.h"
#include "support/Windows.h"
#include "widgets/appearance/SystemColors.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/view/ViewAppearance.h"
#include "widgets/view/ViewLayer.h"
#include "widgets/view/ViewStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmora;

namespace {

struct Schemes : ::testing::Test {
    test::FixedAppearance desktop;
};

QColor pixelAt(QWidget *w, QPoint at) {
    return w->grab().toImage().pixelColor(at * w->devicePixelRatioF());
}

} // namespace

TEST_F(Schemes, AHandlerRunsAtOnceThenOncePerChangeAfterThePalette) {
    QWidget window;
    auto *view = new QWidget(&window);
    auto *other = new QWidget(&window);
    std::vector<bool> calls;
    std::vector<bool> paletteDarkAtCall;
    setThemeChangedHandler(view, [&](QWidget *v, bool dark) {
        calls.push_back(dark);
        paletteDarkAtCall.push_back(Appearance::isDarkPalette(v->palette()));
    });
    int otherCalls = 0;
    setThemeChangedHandler(other, [&](QWidget *, bool) { ++otherCalls; });
    EXPECT_EQ(calls, std::vector<bool>{false}) << "called at once with the current state";

    desktop.setScheme(ColorScheme::Dark);
    EXPECT_EQ(calls, (std::vector<bool>{false, true}));
    EXPECT_EQ(paletteDarkAtCall.back(), true)
        << "the widget's own palette has changed before the handler runs";
    EXPECT_EQ(otherCalls, 2);
    EXPECT_TRUE(isDark(view));
    EXPECT_TRUE(isDarkAppearance(view));

    setThemeChangedHandler(view, nullptr);
    EXPECT_FALSE(static_cast<bool>(themeChangedHandler(view)));
    desktop.setScheme(ColorScheme::Light);
    EXPECT_EQ(calls.size(), 2u) << "an emptied slot calls nothing";
}

TEST_F(Schemes, AForcedSubtreeKeepsItsSchemeWhateverTheDesktopSays) {
    QWidget window;
    auto *login = new QWidget(&window);
    auto *field = new QLineEdit(login);
    auto *outside = new QLabel(&window);
    WidgetTheme::share().setForcedScheme(login, ColorScheme::Light);
    int fieldCalls = 0;
    setThemeChangedHandler(field, [&](QWidget *, bool) { ++fieldCalls; });

    desktop.setScheme(ColorScheme::Dark);
    EXPECT_FALSE(isDark(field));
    EXPECT_TRUE(isDark(outside));
    EXPECT_FALSE(Appearance::isDarkPalette(field->palette()))
        << "standard widgets follow through their palette";
    EXPECT_TRUE(Appearance::isDarkPalette(outside->palette()));
    EXPECT_EQ(fieldCalls, 1) << "its scheme did not change";

    WidgetTheme::share().setForcedScheme(login, std::nullopt);
    EXPECT_TRUE(isDark(field));
    EXPECT_EQ(fieldCalls, 2);

    // A widget moved into a forced subtree takes that subtree's scheme.
    auto *centre = new QWidget(&window);
    WidgetTheme::share().setForcedScheme(centre, ColorScheme::Light);
    field->setParent(centre);
    EXPECT_EQ(fieldCalls, 3);
    EXPECT_FALSE(isDark(field));
}

TEST_F(Schemes, AHandlerMayDeleteItsWidget) {
    QWidget window;
    QPointer<QWidget> view(new QWidget(&window));
    int runs = 0;
    setThemeChangedHandler(view, [&](QWidget *v, bool dark) {
        ++runs;
        if (dark) {
            delete v;
        }
    });
    desktop.setScheme(ColorScheme::Dark);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(view.isNull());
    desktop.setScheme(ColorScheme::Light);
    EXPECT_EQ(runs, 2);
}

// A layer colour with a light and a dark value, drawn in a window forced light beside one forced dark, and
// again after the desktop changes.
TEST_F(Schemes, LayerColoursResolveForTheWidgetTheyAreDrawnOn) {
    QWidget window;
    window.resize(220, 100);
    auto *light = new QWidget(&window);
    auto *dark = new QWidget(&window);
    auto *follows = new QWidget(&window);
    light->setGeometry(10, 10, 60, 60);
    dark->setGeometry(80, 10, 60, 60);
    follows->setGeometry(150, 10, 60, 60);
    const ThemeColor paper(QColor(250, 250, 250), QColor(20, 20, 20));
    for (QWidget *w : {light, dark, follows}) {
        setBgColor(w, paper);
    }
    WidgetTheme::share().setForcedScheme(light, ColorScheme::Light);
    WidgetTheme::share().setForcedScheme(dark, ColorScheme::Dark);
    ASSERT_TRUE(test::showAndWait(window));

    EXPECT_EQ(pixelAt(light, {30, 30}), QColor(250, 250, 250));
    EXPECT_EQ(pixelAt(dark, {30, 30}), QColor(20, 20, 20));
    EXPECT_EQ(pixelAt(follows, {30, 30}), QColor(250, 250, 250));
    desktop.setScheme(ColorScheme::Dark);
    EXPECT_EQ(pixelAt(follows, {30, 30}), QColor(20, 20, 20));
    EXPECT_EQ(pixelAt(light, {30, 30}), QColor(250, 250, 250));
}

TEST(Layer, BackgroundBorderAndCorners) {
    QWidget view;
    view.resize(40, 40);
    setBgColor(&view, QColor(Qt::red));
    ASSERT_TRUE(bgColor(&view).has_value());
    setBgColor(&view, std::nullopt);
    EXPECT_FALSE(bgColor(&view).has_value());
    EXPECT_FALSE(layerBackgroundColor(&view).has_value());

    // The account side masks only with a radius, and takes the continuous curve only when asked.
    setRoundCorners(&view, 0, false);
    EXPECT_FALSE(ViewStyle::of(&view).masksToBounds);
    EXPECT_FALSE(ViewStyle::of(&view).continuousCorners);
    setRoundCorners(&view, 6, false);
    EXPECT_TRUE(ViewStyle::of(&view).masksToBounds);
    EXPECT_FALSE(ViewStyle::of(&view).continuousCorners);
    setCornerRadius(&view, 0);
    EXPECT_TRUE(ViewStyle::of(&view).masksToBounds) << "the kit's always masks";
    EXPECT_TRUE(ViewStyle::of(&view).continuousCorners) << "and always takes the continuous curve";
    setRoundCornersMasked(&view, 8, true, Corner::MinXMinY | Corner::MaxXMinY);
    EXPECT_EQ(ViewStyle::of(&view).maskedCorners, Corner::MinXMinY | Corner::MaxXMinY);

    // A border and round top corners, drawn: the bottom corners stay square, the top ones clear.
    QWidget card;
    card.resize(40, 40);
    setBorder(&card, QColor(Qt::blue), 2, 10, false);
    setRoundCornersMasked(&card, 10, false, Corner::MinXMinY | Corner::MaxXMinY);
    setBgColor(&card, QColor(Qt::white));
    const QImage image = card.grab().toImage();
    EXPECT_EQ(image.pixelColor(20 * image.devicePixelRatio(), 20 * image.devicePixelRatio()),
              QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(0, image.height() - 1), QColor(Qt::blue));
    EXPECT_NE(image.pixelColor(0, 0), QColor(Qt::blue));
}

// The rounded corners clip what the children paint, not only the view's own picture.
TEST(Layer, RoundCornersClipTheChildren) {
    QWidget window;
    window.resize(140, 100);
    setBgColor(&window, QColor(Qt::white));
    auto *card = new QWidget(&window);
    card->setGeometry(20, 20, 60, 60);
    auto *picture = new QWidget(card);
    picture->setGeometry(0, 0, 60, 60);
    setBgColor(picture, QColor(Qt::red));
    const struct {
        const char *how;
        std::function<void()> round;
        bool clipped;
    } cases[] = {
        {"setRoundCorners", [&] { setRoundCorners(card, 12, false); }, true},
        {"radius 0", [&] { setRoundCorners(card, 0, false); }, false},
        {"setCornerRadius", [&] { setCornerRadius(card, 12); }, true},
    };
    ASSERT_TRUE(test::showAndWait(window));
    for (const auto &c : cases) {
        c.round();
        const QImage shot = window.grab().toImage();
        const double scale = shot.devicePixelRatio();
        EXPECT_EQ(shot.pixelColor(QPoint(21, 21) * scale), c.clipped ? QColor(Qt::white) : QColor(Qt::red))
            << c.how;
        EXPECT_EQ(shot.pixelColor(QPoint(50, 50) * scale), QColor(Qt::red)) << c.how;
        EXPECT_EQ(shot.pixelColor(QPoint(50, 21) * scale), QColor(Qt::red)) << c.how << ": only the corners";
    }

    // A child added later is clipped as well, and the mask follows the size.
    auto *late = new QWidget(&window);
    late->setGeometry(100, 0, 40, 40);
    setCornerRadius(late, 10);
    auto *fill = new QWidget(late);
    fill->setGeometry(0, 0, 40, 40);
    setBgColor(fill, QColor(Qt::blue));
    fill->show();
    late->show();
    late->resize(30, 30);
    fill->resize(30, 30);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return !late->mask().isEmpty() && late->mask().boundingRect().width() == 30; }));
    const QImage shot = window.grab().toImage();
    EXPECT_EQ(shot.pixelColor(QPoint(129, 29) * shot.devicePixelRatio()), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(QPoint(115, 15) * shot.devicePixelRatio()), QColor(Qt::blue));
}

TEST(Layer, HierarchyOperations) {
    QWidget view;
    auto *first = new QPushButton(&view);
    auto *box = new QCheckBox(&view);
    auto *field = new QLineEdit(&view);
    removeSubviewsWithClass(&view, nullptr);
    EXPECT_EQ(view.findChildren<QWidget *>().size(), 3);
    removeSubviewsOfClass(&view, &QAbstractButton::staticMetaObject);
    EXPECT_EQ(view.findChildren<QWidget *>(), QList<QWidget *>{field});
    (void)first;
    (void)box;

    QObject notAView;
    auto *a = new QLabel;
    auto *b = new QLabel;
    addSubViewsFromArray(&view, {a, &notAView, b});
    EXPECT_EQ(view.findChildren<QLabel *>(Qt::FindDirectChildrenOnly), (QList<QLabel *>{a, b}));
    clearSubviews(&view);
    EXPECT_TRUE(view.findChildren<QWidget *>().isEmpty());

    auto *child = new QWidget;
    addSubviews(&view, {child});
    EXPECT_EQ(vc<QWidget>(child), &view);
    EXPECT_EQ(hostWindowController<QWidget>(child), &view);
    EXPECT_EQ(vc<QLabel>(child), nullptr);
}

// The default source is the desktop's own choice; without a settings portal that is the palette.
TEST(DesktopScheme, WidgetsFollowTheDesktopsChoice) {
    const QPalette before = QApplication::palette();
    QWidget view;
    std::vector<bool> calls;
    setThemeChangedHandler(&view, [&](QWidget *, bool dark) { calls.push_back(dark); });
    ASSERT_EQ(calls, std::vector<bool>{false});
    QApplication::setPalette(SystemColors::palette(ColorScheme::Dark));
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls.size() == 2; }));
    EXPECT_TRUE(isDark(&view));
    QApplication::setPalette(before);
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls.size() == 3; }));
    EXPECT_FALSE(isDark(&view));
}
