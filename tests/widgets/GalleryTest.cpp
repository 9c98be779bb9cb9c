// Every drawn widget in one window, light and dark, photographed from the X server for a person to look at.
// Runs only when VELMORA_GALLERY names a folder for the pictures.
#include "support/Photographer.h"
#include "support/RealPointer.h"
#include "support/Windows.h"
#include "widgets/alert/Alert.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/collection/KXCollectionView.h"
#include "widgets/controls/Buttons.h"
#include "widgets/controls/Font.h"
#include "widgets/controls/Labels.h"
#include "widgets/fields/KXTextField.h"
#include "widgets/geometry/ViewGeometry.h"
#include "widgets/hud/KXHud.h"
#include "widgets/image/ImageView.h"
#include "widgets/tip/KXTipButton.h"
#include "widgets/view/ViewAppearance.h"
#include "widgets/view/ViewLayer.h"
#include "widgets/window/BaseWindowController.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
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
        const int row = i / 2;
        ViewGeometry(target.get()).frame_is(10 + (i % 2) * 345, 30 + row * 175, 330, 140);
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

namespace {

/// An item that shows its number and, when selected, the accent colour.
class NumberItem : public KXCollectionViewItem {
public:
    void setSelected(bool selected) override {
        KXCollectionViewItem::setSelected(selected);
        setBgColor(view(), selected ? SystemColors::color(SystemColor::ControlAccent)
                                    : SystemColors::color(SystemColor::ControlBackground));
    }

protected:
    QWidget *loadView() override {
        auto *label = new QLabel;
        label->setAlignment(Qt::AlignCenter);
        setBgColor(label, SystemColors::color(SystemColor::ControlBackground));
        setCornerRadius(label, 6);
        return label;
    }
};

QImage gradientPicture() {
    QImage image(120, 120, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 120, 120);
    gradient.setColorAt(0, QColor(107, 181, 176));
    gradient.setColorAt(1, QColor(60, 80, 160));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(60, 60), 20, 20);
    return image;
}

} // namespace

TEST(Gallery, FieldsListsTipsAndPictures) {
    Photographer camera;
    if (!camera.wanted()) {
        GTEST_SKIP() << "set VELMORA_GALLERY to a folder to take the pictures";
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("Fields and lists"));
    ViewGeometry(&window).frame_is(40, 40, 620, 380);

    auto *plain = new KXTextField(&window);
    plain->setText(QStringLiteral("13800138000"));
    ViewGeometry(plain).frame_is(20, 20, 260, 40);
    auto *empty = TextField::input<KXTextField>(QStringLiteral("Verification code"), &window);
    ViewGeometry(empty).frame_is(20, 70, 260, 40);
    auto *secret = new KXSecureTextField(&window);
    secret->setText(QStringLiteral("secret"));
    ViewGeometry(secret).frame_is(20, 120, 260, 40);

    auto *layout = new CollectionViewFlowLayout;
    layout->setItemSize({60, 40});
    layout->setSectionInset(QMarginsF(8, 8, 8, 8));
    auto *list = new KXCollectionView(layout, &window);
    ViewGeometry(list).frame_is(300, 20, 300, 190);
    setBorder(list, SystemColors::color(SystemColor::Separator), 1, 8, true);
    list->registerClass<NumberItem>(QStringLiteral("number"));
    list->setNumberOfItemsHandler([](CollectionView *, qint64) { return 40; });
    list->setItemHandler([](CollectionView *cv, IndexPath path) {
        KXCollectionViewItem *item = cv->makeItem(QStringLiteral("number"), path);
        static_cast<QLabel *>(item->view())->setText(QString::number(path.item + 1));
        item->setSelected(false);
        return item;
    });
    list->reloadData();
    list->collectionView()->selectItems({IndexPath{0, 6}});

    QPixmap star(32, 32);
    star.fill(Qt::transparent);
    {
        QPainter p(&star);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::black);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({{16, 2},
                                 {20, 12},
                                 {30, 12},
                                 {22, 19},
                                 {25, 30},
                                 {16, 23},
                                 {7, 30},
                                 {10, 19},
                                 {2, 12},
                                 {12, 12}}));
    }
    auto *tip = new KXTipButton(QIcon(star), QStringLiteral("Pin the window"), std::nullopt,
                                QStringLiteral("Unpin"), true, true, &window);
    ViewGeometry(tip).frame_is(20, 190, 44, 36);
    ImageView *templated = ImageView::make(star.toImage(), true);
    templated->setParent(&window);
    ViewGeometry(templated).frame_is(90, 190, 36, 36);
    auto *picture = new QWidget(&window);
    ViewGeometry(picture).frame_is(150, 180, 130, 80);
    setLayerImage(picture, gradientPicture());
    setCornerRadius(picture, 12);

    ASSERT_TRUE(test::showAndWait(window));
    test::RealPointer::moveTo(tip->mapToGlobal(tip->rect().center()));
    camera.photograph("fields", [&] {
        tip->showTip();
        list->scrollView()->verticalScrollBar()->setValue(
            list->scrollView()->verticalScrollBar()->value() == 0 ? 30 : 0);
    });
}
