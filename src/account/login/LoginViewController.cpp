#include "account/login/LoginViewController.h"

#include "account/AccountImages.h"
#include "account/login/ForgetPasswordContentView.h"
#include "account/login/LoginContentView.h"
#include "account/login/RegisterContentView.h"
#include "account/login/SetPasswordContentView.h"
#include "widgets/appearance/Colors.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/view/ViewLayer.h"

#include <QPointer>

namespace velmora {

LoginViewController::LoginViewController(QWidget *parent)
    : FrameLayout<KXFlipView>(parent), m_imageView(nullptr) {
    // Forced before the forms exist, so they are made light from the start.
    WidgetTheme::share().setForcedScheme(this, ColorScheme::Light);
    resize(kSize);
    m_imageView = AccountImages::view(QStringLiteral("login_left_side"), ImageScaling::AxesIndependently);
    m_loginView = new LoginContentView;
    m_forgetView = new ForgetPasswordContentView;
    m_setPasswordView = new SetPasswordContentView;
    m_registerView = new RegisterContentView;
    addSubviews(this, {m_imageView, m_loginView, m_forgetView, m_setPasswordView, m_registerView});
    setLayerBackgroundColor(this, ColorPalette::white());

    const QPointer<LoginViewController> self(this);
    m_loginView->setForgetPasswordHandler([self] {
        if (self) {
            self->showForgetPasswordView();
        }
    });
    m_loginView->setSetPasswordHandler([self](const QString &phone, const PhoneRegion &region) {
        if (self) {
            self->showSetPasswordView(phone, region);
        }
    });
    m_loginView->setRegisterHandler([self] {
        if (self) {
            self->showRegisterView();
        }
    });
    m_forgetView->setBackHandler([self] {
        if (self) {
            self->showLoginView();
        }
    });
    m_registerView->setBackHandler([self] {
        if (self) {
            self->showLoginView();
        }
    });
    showOnly(m_loginView);
}

void LoginViewController::showOnly(QWidget *form) {
    for (QWidget *each :
         {static_cast<QWidget *>(m_loginView), static_cast<QWidget *>(m_forgetView),
          static_cast<QWidget *>(m_setPasswordView), static_cast<QWidget *>(m_registerView)}) {
        each->setVisible(each == form);
    }
}

void LoginViewController::showRegisterView() {
    m_registerView->setPhone(m_loginView->phone());
    showOnly(m_registerView);
}

void LoginViewController::showForgetPasswordView() {
    m_forgetView->setPhone(m_loginView->phone());
    showOnly(m_forgetView);
}

void LoginViewController::showSetPasswordView(const QString &phone, const PhoneRegion &region) {
    showOnly(m_setPasswordView);
    m_setPasswordView->setPhone(phone);
    m_setPasswordView->setRegion(region);
}

void LoginViewController::showLoginView() {
    showOnly(m_loginView);
}

void LoginViewController::layout() {
    const double w = width();
    const double h = height();
    ViewFrame(m_imageView).frameIs(0, 0, 300, h);
    const double formWidth = w - ViewFrame(m_imageView).frameWidth() - 100;
    const double x = ViewFrame(m_imageView).frameMaxX() + 50;
    ViewFrame(m_loginView).frameIs(x, (h - (h - 150)) / 2, formWidth, h - 150);
    ViewFrame(m_forgetView).frameIs(x, (h - (h - 100)) / 2, formWidth, h - 100);
    ViewFrame(m_setPasswordView).frameIs(x, (h - (h - 200)) / 2, formWidth, h - 200);
    ViewFrame(m_registerView).frameIs(x, (h - (h - 250)) / 2, formWidth, h - 250);
}

} // namespace velmora
