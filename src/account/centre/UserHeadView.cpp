#include "account/centre/UserHeadView.h"

#include "account/AccountHost.h"
#include "account/AccountImages.h"
#include "account/centre/Avatar.h"
#include "account/centre/AvatarView.h"
#include "account/service/AccountNotifications.h"
#include "foundation/bookkeeping/ObjectNotifications.h"
#include "foundation/localization/Localization.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/controls/ClickedHandler.h"
#include "widgets/controls/Font.h"
#include "widgets/controls/Labels.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/view/ViewLayer.h"

#include <QLabel>
#include <QPointer>

namespace velmora {

UserHeadView::UserHeadView(QWidget *parent)
    : FrameLayout<KXControl>(parent), m_headView(new AvatarView), m_nameLabel(new QLabel) {
    setupUI();
}

void UserHeadView::registerType() {
    qRegisterMetaType<UserHeadView *>();
}

UserHeadView::~UserHeadView() {
    removeAllNotifications(this);
}

void UserHeadView::setupUI() {
    m_headView->setImageScaling(ImageScaling::ProportionallyUpOrDown);
    setIgnoresMouseEvents(m_headView, true);
    setCornerRadius(m_headView, 11);
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_nameLabel->setFont(Font::regular(12));
    m_name = KXLocalizedString(QStringLiteral("Login"));
    m_nameLabel->setText(m_name);
    setIgnoresMouseEvents(m_nameLabel, true);
    addSubviews(this, {m_headView, m_nameLabel});
    WidgetTheme::share().setForcedScheme(this, ColorScheme::Dark);
    setCursor(Qt::PointingHandCursor);

    const QPointer<UserHeadView> self(this);
    setClickedHandler(this, [self](QWidget *) {
        if (AccountHost *host = AccountHost::share(); self && host) {
            host->showUserCenter(self);
        }
    });
    addNotification(this, AccountNotifications::kUserInfoUpdate, {}, [self](const Notification &) {
        if (self) {
            self->updateUserInfo();
        }
    });
    updateUserInfo();
}

void UserHeadView::updateUserInfo() {
    const AccountHost *host = AccountHost::share();
    const std::optional<UserInfo> user = host ? host->userInfo() : std::nullopt;
    setAvatar(m_headView, user ? std::optional<QString>(user->avatar) : std::nullopt);
    // The nickname is the server's text and is shown as it stands, never as markup.
    m_name = user ? user->nickname : KXLocalizedString(QStringLiteral("Login"));
    m_nameLabel->setText(m_name);
    // The label may be cut short; a screen reader says the whole name, and where a click leads.
    setAccessibleName(m_name);
    setAccessibleDescription(user ? KXLocalizedString(QStringLiteral("User Center")) : QString());
    setNeedsLayout();
}

void UserHeadView::layout() {
    ViewFrame(m_headView).sizeIs(22, 22).xIs(0).centerYEqualToSuper();
    const double limit = width() - ViewFrame(m_headView).frameMaxX() - 5;
    // Cut at the end with an ellipsis, so a long name never runs under the picture or out of the badge.
    m_nameLabel->setText(
        m_nameLabel->fontMetrics().elidedText(m_name, Qt::ElideRight, int(std::max(0.0, limit))));
    TextField::fitSize(m_nameLabel, limit);
    ViewFrame(m_nameLabel).leftSpaceTo(m_headView, 5).centerYEqualToSuper();
}

} // namespace velmora
