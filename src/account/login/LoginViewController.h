#pragma once

#include "account/FrameLayout.h"
#include "account/login/PhoneRegion.h"
#include "widgets/controls/KXCFlipView.h"

namespace velmora {

class ImageView;
class ForgetPasswordContentView;
class LoginContentView;
class RegisterContentView;
class SetPasswordContentView;

/// The content of the login window, 800 x 500: a picture at the left and four forms stacked on one spot to
/// its right, one visible at a time. It builds, places and switches the forms; each form does its own work
/// and asks for a switch through its handlers. It is always drawn light, whatever the desktop's scheme.
class LoginViewController : public FrameLayout<KXFlipView> {
    Q_OBJECT
public:
    static constexpr QSize kSize{800, 500};

    explicit LoginViewController(QWidget *parent = nullptr);

    /// The registration form, with the login form's phone.
    void showRegisterView();
    /// The forgotten-password form, with the login form's phone.
    void showForgetPasswordView();
    /// The set-password form for the phone and region of a login that needs a first password.
    void showSetPasswordView(const QString &phone, const PhoneRegion &region);
    void showLoginView();

    [[nodiscard]] ImageView *imageView() const { return m_imageView; }
    [[nodiscard]] LoginContentView *loginView() const { return m_loginView; }
    [[nodiscard]] ForgetPasswordContentView *forgetView() const { return m_forgetView; }
    [[nodiscard]] SetPasswordContentView *setPasswordView() const { return m_setPasswordView; }
    [[nodiscard]] RegisterContentView *registerView() const { return m_registerView; }

protected:
    void layout() override;

private:
    void showOnly(QWidget *form);

    ImageView *m_imageView;
    LoginContentView *m_loginView;
    ForgetPasswordContentView *m_forgetView;
    SetPasswordContentView *m_setPasswordView;
    RegisterContentView *m_registerView;
};

} // namespace velmora
