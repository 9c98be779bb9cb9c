// Fonts, labels sized to their text, plain buttons clicked for real, and screen helpers.
#include "support/Windows.h"
#include "widgets/controls/Buttons.h"
#include "widgets/controls/Font.h"
#include "widgets/controls/Labels.h"
#include "widgets/geometry/ViewGeometry.h"
#include "widgets/screen/ScreenGeometry.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace velmora;

TEST(Font, SizesAreScreenPointsAndAMissingFamilyFallsBack) {
    EXPECT_EQ(Font::regular(13).pixelSize(), 13);
    EXPECT_EQ(Font::bold(15).weight(), QFont::Bold);
    const QFont thin = Font::pingFangThin(12);
    EXPECT_EQ(thin.weight(), QFont::ExtraLight);
    EXPECT_EQ(thin.pixelSize(), 12);
}

TEST(Labels, FittingTheTextWithinAWidth) {
    const QString text =
        QStringLiteral("A reply that is far too long to stand on one line of a narrow label");
    QLabel *label = TextField::label(text, true, Font::regular(12), QColor(Qt::darkGray), Qt::AlignLeft);
    const QSizeF oneLine = Labels::fittingSize(label, 10000);
    TextField::fitSize(label, 120);
    const QSizeF wrapped = ViewGeometry(label).size();
    EXPECT_LE(wrapped.width(), 120);
    EXPECT_GT(wrapped.height(), oneLine.height());
    EXPECT_EQ(wrapped.width(), std::ceil(wrapped.width()));
    EXPECT_EQ(TextField::fitWidth(label, 120), wrapped);
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << "text from outside is never markup";

    ViewGeometry(label).setOrigin({7, 9});
    const QSizeF kit = sizeWithMaxWidth(label, 120);
    EXPECT_EQ(ViewGeometry(label).origin(), QPointF(7, 9));
    EXPECT_EQ(ViewGeometry(label).size(), kit);
    delete label;

    QLineEdit *field = TextField::input(QStringLiteral("Phone number"));
    EXPECT_EQ(field->placeholderText(), QStringLiteral("Phone number"));
    delete field;
}

TEST(Buttons, FactoriesMakeBorderlessButtonsThatRunTheirHandler) {
    QWidget window;
    window.resize(300, 120);
    int clicks = 0;
    QPixmap dot(16, 16);
    dot.fill(Qt::red);
    PlainButton *image = buttonWithImage(QIcon(dot), [&](QWidget *) { ++clicks; });
    PlainButton *text = Button::textButton(QStringLiteral("Forgot password?"), Font::regular(12));
    PlainButton *untitled = buttonWithTitle(std::nullopt, Font::regular(12), QColor(Qt::black), {});
    EXPECT_EQ(untitled->text(), QString());
    EXPECT_EQ(text->tintColor(), ColorPalette::controlAccent());
    image->setParent(&window);
    text->setParent(&window);
    image->move(10, 10);
    text->move(60, 10);
    delete untitled;
    ASSERT_TRUE(test::showAndWait(window));
    EXPECT_EQ(image->size(), QSize(16, 16));
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, image->geometry().center());
    EXPECT_EQ(clicks, 1);
    // A press dragged off a button and let go there is no click.
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, image->geometry().center());
    QTest::mouseMove(window.windowHandle(), {200, 100});
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, {200, 100});
    EXPECT_EQ(clicks, 1);
}

TEST(ScreenGeometry, FlippingBetweenUpwardAndDownwardY) {
    const QRectF screen(0, 0, 1440, 900);
    EXPECT_EQ(ScreenGeometry::flipPoint({10, 100}, screen), QPointF(10, 800));
    EXPECT_EQ(ScreenGeometry::flipRect({10, 100, 200, 50}, screen), QRectF(10, 750, 200, 50));
    EXPECT_EQ(ScreenGeometry::flipPoint(ScreenGeometry::flipPoint({10, 100}, screen), screen),
              QPointF(10, 100));
    EXPECT_EQ(ScreenGeometry::flipPoint({10, 100}, std::nullopt), QPointF(10, -100));
    EXPECT_EQ(ScreenGeometry::flipRect({10, 100, 200, 50}, std::nullopt), QRectF(10, 100, 200, 50));
    EXPECT_TRUE(ScreenGeometry::isBuiltinOutputName(QStringLiteral("eDP-1")));
    EXPECT_FALSE(ScreenGeometry::isBuiltinOutputName(QStringLiteral("HDMI-1")));

    // The test desktop has one external-looking screen.
    QScreen *primary = QGuiApplication::primaryScreen();
    EXPECT_EQ(ScreenGeometry::builtinScreen(), nullptr);
    EXPECT_TRUE(ScreenGeometry::isMain(primary));
    EXPECT_EQ(ScreenGeometry::mainWidth(), primary->geometry().width());
    EXPECT_EQ(ScreenGeometry::frameMaxX(primary), primary->geometry().width());
    EXPECT_EQ(ScreenGeometry::flipPoint({0, 0}).y(), primary->geometry().height());
    EXPECT_EQ(ScreenGeometry::width(nullptr), 0);
}
