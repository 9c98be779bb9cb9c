#include "account/centre/UserInfoView.h"

#include "account/AccountImages.h"
#include "account/centre/AccountPage.h"
#include "account/centre/Avatar.h"
#include "account/centre/AvatarView.h"
#include "account/service/Device.h"
#include "foundation/localization/Localization.h"
#include "widgets/appearance/Colors.h"
#include "widgets/controls/Buttons.h"
#include "widgets/controls/Font.h"
#include "widgets/controls/Labels.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/view/ViewLayer.h"

#include <QLabel>

namespace velmora {

UserInfoView::UserInfoView(QWidget *parent)
    : UserBoxView(parent), m_avatarView(new AvatarView),
      m_nameLabel(TextField::label({}, false, Font::regular(20), SystemColors::color(SystemColor::Label),
                                   Qt::AlignLeft | Qt::AlignVCenter)),
      m_idLabel(TextField::label({}, false, Font::regular(10),
                                 SystemColors::color(SystemColor::SecondaryLabel), Qt::AlignCenter)),
      m_dateLabel(TextField::label(deviceLine(), false, Font::regular(11),
                                   SystemColors::color(SystemColor::SecondaryLabel),
                                   Qt::AlignLeft | Qt::AlignVCenter)),
      m_editBtn(Button::imageButton(AccountImages::icon(QStringLiteral("pencil.line")),
                                    [](QWidget *button) { AccountPage::open(button); })) {
    setupUI();
}

QString UserInfoView::deviceLine() {
    return KXLocalizedString(QStringLiteral("Current Device: %@"))
               .replace(QStringLiteral("%@"), Device::deviceName()) +
           QStringLiteral(", ") + Device::systemName();
}

void UserInfoView::setupUI() {
    m_avatarView->setImageScaling(ImageScaling::ProportionallyUpOrDown);
    velmora::setCornerRadius(m_avatarView, 40);
    setAvatar(m_avatarView, std::nullopt);
    velmora::setCornerRadius(m_idLabel, 5);
    // A pill a shade lighter than the card, in either scheme.
    setLayerBackgroundColor(m_idLabel,
                            ThemeColor::dynamic(Color::rgb(0, 0, 0, 0.1), Color::rgb(255, 255, 255, 0.1)));
    m_editBtn->setCursor(Qt::PointingHandCursor);
    m_editBtn->setToolTip(KXLocalizedString(QStringLiteral("Account Management")));
    m_editBtn->setAccessibleName(m_editBtn->toolTip());
    addSubviews(this, {m_avatarView, m_nameLabel, m_idLabel, m_dateLabel, m_editBtn});
}

void UserInfoView::setUserInfo(const std::optional<UserInfo> &userInfo) {
    if (!userInfo) {
        return;
    }
    m_userInfo = userInfo;
    setAvatar(m_avatarView, userInfo->avatar);
    m_nameLabel->setText(userInfo->nickname);
    m_idLabel->setText(QStringLiteral("ID · ") + QString::number(userInfo->id));
    setNeedsLayout();
}

void UserInfoView::layout() {
    ViewFrame(m_avatarView).sizeIs(80, 80).xIs(10).centerYEqualToSuper();
    const double textX = ViewFrame(m_avatarView).frameMaxX() + 10;
    // The name and the device line stop short of the card's edge, leaving room for the pencil.
    const double room = std::max(0.0, width() - textX - 40);
    TextField::fitSize(m_nameLabel, room);
    TextField::fitSize(m_idLabel);
    TextField::fitSize(m_dateLabel, width() - textX - 10);
    ViewFrame(m_idLabel)
        .sizeIs(ViewFrame(m_idLabel).frameWidth() + 10, ViewFrame(m_idLabel).frameHeight() + 6)
        .xIs(textX)
        .centerYIs(ViewFrame(m_avatarView).frameCenterY() + 7);
    ViewFrame(m_nameLabel).xIs(textX).bottomIs(ViewFrame(m_idLabel).frameY() - 5);
    ViewFrame(m_dateLabel).xIs(textX).topSpaceTo(m_idLabel, 5);
    ViewFrame(m_editBtn).sizeIs(20, 20).centerYEqualTo(m_nameLabel).leftSpaceTo(m_nameLabel, 10);
}

} // namespace velmora
