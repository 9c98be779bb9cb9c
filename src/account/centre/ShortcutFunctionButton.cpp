#include "account/centre/ShortcutFunctionButton.h"

#include "account/AccountImages.h"
#include "account/centre/UserBoxView.h"
#include "widgets/appearance/Colors.h"
#include "widgets/controls/Font.h"
#include "widgets/controls/Labels.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/image/ImageView.h"
#include "widgets/view/ViewLayer.h"

#include <QLabel>

namespace velmora {

void ShortcutFunctionButton::viewDidLoad(UserBoxView *card) {
    m_iconView = new ImageView;
    m_iconView->setImageScaling(ImageScaling::ProportionallyDown);
    m_titleLabel = TextField::label({}, false, Font::regular(12), SystemColors::color(SystemColor::Label),
                                    Qt::AlignLeft | Qt::AlignVCenter);
    m_descLabel =
        TextField::label({}, false, Font::regular(9), SystemColors::color(SystemColor::SecondaryLabel),
                         Qt::AlignLeft | Qt::AlignVCenter);
    m_arrowView = ImageView::make(AccountImages::named(QStringLiteral("userInfo_arrow_right")), true,
                                  ImageScaling::ProportionallyDown);
    addSubviews(card, {m_iconView, m_titleLabel, m_descLabel, m_arrowView});
    card->setCursor(Qt::PointingHandCursor);
}

void ShortcutFunctionButton::setModel(const ShortcutFunctionModel &model) {
    static_cast<void>(view()); // the subviews are made with the view
    m_model = model;
    m_iconView->setImage(AccountImages::named(model.icon).value_or(QImage()));
    m_titleLabel->setText(model.title);
    m_descLabel->setText(model.desc);
    card()->setAccessibleName(model.title);
    card()->setAccessibleDescription(model.desc);
    TextField::setTextColor(m_titleLabel, model.color.value_or(SystemColors::color(SystemColor::Label)));
    setNeedsLayout();
}

void ShortcutFunctionButton::viewDidLayout(UserBoxView *card) {
    ViewFrame(m_iconView).sizeIs(30, 30).xIs(10).centerYEqualToSuper();
    const double textX = ViewFrame(m_iconView).frameMaxX() + 10;
    const double room = std::max(0.0, card->width() - textX - 30);
    TextField::fitSize(m_titleLabel, room);
    TextField::fitSize(m_descLabel, room);
    ViewFrame(m_titleLabel).xIs(textX).bottomIs(card->height() / 2.0);
    ViewFrame(m_descLabel).xIs(textX).topSpaceTo(m_titleLabel, 5);
    ViewFrame(m_arrowView).sizeIs(10, 10).rightSpaceToSuper(10).centerYEqualToSuper();
}

} // namespace velmora
