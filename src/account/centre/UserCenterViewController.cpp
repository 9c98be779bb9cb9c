#include "account/centre/UserCenterViewController.h"

#include "account/AccountHost.h"
#include "account/AccountImages.h"
#include "account/catalogue/MyAppModel.h"
#include "account/centre/AppsCategoryButton.h"
#include "account/centre/AppsCategoryView.h"
#include "account/centre/AspectFillImageView.h"
#include "account/centre/ImageBlur.h"
#include "account/centre/MyAppsView.h"
#include "account/centre/ShortcutFunctionsView.h"
#include "account/centre/UserAppsView.h"
#include "account/centre/UserInfoView.h"
#include "account/service/AccountNotifications.h"
#include "foundation/bookkeeping/ObjectNotifications.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/view/ViewLayer.h"

#include <QPointer>

namespace velmora {

UserCenterViewController::UserCenterViewController(QWidget *parent)
    : FrameLayout<KXFlipView>(parent), m_bgView(new AspectFillImageView), m_userInfoView(new UserInfoView),
      m_activatedAppsView(new UserAppsView(true)), m_installedAppsView(new UserAppsView(false)),
      m_myAppsView(new MyAppsView), m_shortcutFuncsView(new ShortcutFunctionsView) {
    resize(kPageSize);
    addSubviews(this, {m_bgView, m_userInfoView, m_activatedAppsView, m_installedAppsView, m_myAppsView,
                       m_shortcutFuncsView});
    loadBackground();
    reloadData();
    addObservers();
}

UserCenterViewController::~UserCenterViewController() {
    removeAllNotifications(this);
}

void UserCenterViewController::loadBackground() {
    const std::optional<QImage> picture = AccountImages::named(QStringLiteral("user_background"));
    if (!picture) {
        return;
    }
    // A wide blur of a large picture takes a while: it is made on the worker pool, and the page shows
    // without it until it comes.
    BlurOptions options;
    options.radius = 50;
    const QPointer<AspectFillImageView> view(m_bgView);
    blurredLater(*picture, options, m_bgView, [view](const std::optional<QImage> &blurred) {
        if (view && blurred) {
            view->setImage(*blurred);
        }
    });
}

bool UserCenterViewController::hasBackground() const {
    return !m_bgView->image().isNull();
}

void UserCenterViewController::addObservers() {
    const QPointer<UserCenterViewController> self(this);
    addNotification(this, AccountNotifications::kUserInfoUpdate, {}, [self](const Notification &) {
        if (const AccountHost *host = AccountHost::share(); self && host) {
            self->m_userInfoView->setUserInfo(host->userInfo());
        }
    });
}

void UserCenterViewController::reloadData() {
    if (const AccountHost *host = AccountHost::share()) {
        m_userInfoView->setUserInfo(host->userInfo());
    }
    const AppCounts counts = AppCounts::of(MyAppModel::allApps());
    m_activatedAppsView->update(counts.all, counts.purchased);
    m_installedAppsView->update(counts.all, counts.installed);
    // The panel keeps its filter; its rows and the tab counts follow the folders.
    const AppsCategoryButton *current = m_myAppsView->categoryView()->currentBtn();
    m_myAppsView->filter(current ? current->type() : AppCategoryType::all);
    m_myAppsView->categoryView()->updateCounts();
}

bool UserCenterViewController::event(QEvent *event) {
    const bool handled = FrameLayout<KXFlipView>::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
        reloadData();
    }
    return handled;
}

void UserCenterViewController::layout() {
    const double w = width();
    const double h = height();
    const double left = w - 305;
    const double card = (left - 15) / 2;
    ViewFrame(m_bgView).frameIs(0, 0, w, h);
    ViewFrame(m_userInfoView).frameIs(20, 20, left, 120);
    ViewFrame(m_activatedAppsView).frameIs(20, 155, card, 100);
    ViewFrame(m_installedAppsView).frameIs(20 + card + 15, 155, card, 100);
    ViewFrame(m_myAppsView).frameIs(20, 270, left, h - 290);
    ViewFrame(m_shortcutFuncsView).frameIs(w - 270, 20, 250, h - 40);
}

} // namespace velmora
