// Every drawn widget in one window, light and dark, photographed from the X server for a person to look at.
// Runs only when VELMORA_GALLERY names a folder for the pictures.
#include "support/Photographer.h"
#include "support/Windows.h"
#include "widgets/alert/Alert.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/controls/Buttons.h"
#include "widgets/controls/Font.h"
#include "widgets/controls/Labels.h"
#include "widgets/geometry/ViewGeometry.h"
#include "widgets/hud/KXHud.h"
#include "widgets/view/ViewAppearance.h"
#include "widgets/view/ViewLayer.h"
#include "widgets/window/BaseWindowController.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmora;
using velmora::test::Photographer;

namespace {

QIcon starIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(107, 181, 176));
    p.setPen(Qt::NoPen);
    p.drawEllipse(4, 4, 24, 24);
    return QIcon(pixmap);
}

} // namespace

TEST(Gallery, EveryDrawnWidgetLightAndDark) {
    Photographer camera;
    if (!camera.wanted()) {
        GTEST_SKIP() << "set VELMORA_GALLERY to a folder to take the pictures";
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("Widgets"));
    ViewGeometry(&window).frame_is(40, 40, 620, 380);
    const ThemeColor paper(QColor(0xF7, 0xF7, 0xF7), QColor(0x26, 0x26, 0x26));
    setBgColor(&window, paper);

    auto *card = new QWidget(&window);
    ViewGeometry(card).frame_is(20, 20, 260, 150);
    setBgColor(card, SystemColors::color(SystemColor::ControlBackground));
    setBorder(card, QColor(0xD0, 0xD0, 0xD0), 0.5, 10, true);
    QLabel *title =
        TextField::label(QStringLiteral("Common replies"), false, Font::bold(15),
                         SystemColors::color(SystemColor::Label), Qt::AlignLeft, std::nullopt, card);
    ViewGeometry(title).frame_is(16, 14, 228, 22);
    QLabel *body = TextField::label(
        QStringLiteral("Thank you for your message, we will answer within a day."), true, Font::regular(12),
        SystemColors::color(SystemColor::SecondaryLabel), Qt::AlignLeft, std::nullopt, card);
    TextField::fitSize(body, 228);
    ViewGeometry(body).top_spaceTo(title, 6).x_is(16);
    PlainButton *more = Button::textButton(QStringLiteral("Forgot password?"), Font::regular(12));
    more->setParent(card);
    ViewGeometry(more).bottom_spaceToSuper(14).x_is(16);

    auto *tab = new QWidget(&window);
    ViewGeometry(tab).frame_is(300, 20, 140, 36);
    setBgColor(tab, ThemeColor(QColor(107, 181, 176), QColor(60, 120, 116)));
    setCornerRadius(tab, 8, Corner::MinXMinY | Corner::MaxXMinY);
    auto *pill = new QWidget(&window);
    ViewGeometry(pill).frame_is(460, 20, 140, 36);
    setBorder(pill, SystemColors::color(SystemColor::ControlAccent), 2, 18, false);
    auto *square = new QWidget(&window);
    ViewGeometry(square).frame_is(300, 76, 60, 60);
    setBgColor(square, ColorPalette::controlAccent());
    setCornerRadius(square, 14);
    auto *circle = new QWidget(&window);
    ViewGeometry(circle).frame_is(380, 76, 60, 60);
    setBgColor(circle, QColor(0xE8, 0x5D, 0x5D));
    setRoundCorners(circle, 30, false);

    PlainButton *image = buttonWithImage(starIcon(), {});
    image->setParent(&window);
    ViewGeometry(image).origin_is(460, 76);
    PlainButton *both = Button::titleImageButton(QStringLiteral("Pin"), starIcon(), {});
    both->setParent(&window);
    ViewGeometry(both).origin_is(510, 76);
    PlainButton *above = Button::plainButton(starIcon(), ImagePosition::ImageAbove, QStringLiteral("Copy"),
                                             SystemColors::color(SystemColor::Label), Font::medium(11), {});
    above->setParent(&window);
    ViewGeometry(above).origin_is(460, 120);

    QLineEdit *field = TextField::input(QStringLiteral("Search replies"), &window);
    ViewGeometry(field).frame_is(20, 190, 260, 28);
    auto *forcedLight = new QWidget(&window);
    ViewGeometry(forcedLight).frame_is(300, 190, 300, 60);
    WidgetTheme::share().setForcedScheme(forcedLight, ColorScheme::Light);
    setBgColor(forcedLight, paper);
    setBorderColor(forcedLight, QColor(0xC8, 0xC8, 0xC8), 1, 6);
    QLabel *note =
        TextField::label(QStringLiteral("Always light (login window)"), false, Font::regular(12),
                         SystemColors::color(SystemColor::Label), Qt::AlignCenter, std::nullopt, forcedLight);
    ViewGeometry(note).frame_is(0, 0, 300, 60);

    ASSERT_TRUE(test::showAndWait(window));
    camera.photograph("widgets");
    std::optional<qint64> ignored;
    showForModalWindow(&window, QStringLiteral("Kind tips"),
                       QStringLiteral("Are you sure you want to sign out?"),
                       {QStringLiteral("Sure"), QStringLiteral("Cancel"), QStringLiteral("Later")},
                       [&](qint64 i) { ignored = i; });
    camera.photograph("alert");
}

TEST(Gallery, HudsAndWindowButtons) {
    Photographer camera;
    if (!camera.wanted()) {
        GTEST_SKIP() << "set VELMORA_GALLERY to a folder to take the pictures";
    }
    // Small windows, so that the whole gallery fits a screen of density 2 as well.
    std::vector<std::unique_ptr<QWidget>> targets;
    for (int i = 0; i < 4; ++i) {
        auto target = std::make_unique<QWidget>();
        target->setWindowTitle(QStringLiteral("HUD %1").arg(i + 1));
        ViewGeometry(target.get()).frame_is(10 + (i % 2) * 345, 30 + (i / 2) * 175, 330, 140);
        EXPECT_TRUE(test::showAndWait(*target));
        targets.push_back(std::move(target));
    }
    const auto content = [](int width) {
        auto *view = new QWidget;
        view->resize(width, 40);
        return view;
    };
    auto buttons = std::make_unique<BaseWindowController>(content(300));
    using Type = KXWindowButtonType;
    const QList<Type> all = {Type::close, Type::minimize, Type::fullScreen};
    auto *hovered = new KXWindowOperateView(all, buttons->window());
    ViewGeometry(hovered).origin_is(100, 13);
    auto *kit = new KXCWindowOperateView(all, buttons->window());
    ViewGeometry(kit).origin_is(180, 13);
    auto *fullScreen =
        new KXWindowOperateView(QList<Type>{Type::minimize, Type::fullScreen}, buttons->window());
    ViewGeometry(fullScreen).origin_is(250, 13);
    ViewGeometry(buttons->window()).origin_is(10, 380);
    auto inactive = std::make_unique<BaseWindowController>(content(100));
    ViewGeometry(inactive->window()).origin_is(330, 380);
    inactive->showWindow();
    buttons->showWindow();
    EXPECT_TRUE(test::showAndWait(*inactive->window()));
    EXPECT_TRUE(test::showAndWait(*buttons->window()));

    camera.photograph("hud", [&] {
        for (const auto &target : targets) {
            KXHud::hideHUDForWindow(target.get());
        }
        KXHud::showSuccess(QStringLiteral("Save succeed"), targets[0].get(), -1);
        KXHud::showError(QStringLiteral("Export Failed: the folder cannot be written, choose another one."),
                         targets[1].get(), -1);
        KXHud::showLoading(QString(), targets[2].get());
        KXHud::showProgress(0.6, targets[3].get());
        for (KXWindowOperateView *row : {static_cast<KXWindowOperateView *>(hovered),
                                         static_cast<KXWindowOperateView *>(kit), fullScreen}) {
            for (KXWindowButton *b : row->buttons()) {
                b->setHover(true);
            }
        }
        fullScreen->buttons().first()->windowDidFullScreen();
        fullScreen->buttons().last()->setButtonType(Type::exitFullScreen);
        fullScreen->buttons().last()->setHover(true);
    });
}
