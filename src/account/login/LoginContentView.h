#pragma once

#include "account/FrameLayout.h"
#include "account/login/PhoneRegion.h"
#include "account/service/AccountEnums.h"
#include "account/service/HTTPResponseData.h"
#include "widgets/controls/KXCFlipView.h"

#include <functional>
#include <optional>

class QCheckBox;

namespace velmora {

class AgreementView;
class PasswordInputView;
class PhoneInputView;
class PlainButton;
class SegmentControl;
class SlideCheckView;
class SMSCodeView;

/// The sign-in form: phone and password, or phone and an SMS code requested after the slide check. It checks
/// what was typed, asks for consent to the policy and terms, sends the login, hands the tokens to the session
/// store (with automatic login it also remembers the phone and password), fetches the user record and makes
/// it the signed-in user. An account without a password yet goes on to the set-password form; otherwise the
/// window closes. The form switches to no other form itself: it asks the window through its handlers.
class LoginContentView : public FrameLayout<KXFlipView> {
    Q_OBJECT
public:
    explicit LoginContentView(QWidget *parent = nullptr);

    void setForgetPasswordHandler(std::function<void()> handler) {
        m_forgetPasswordHandler = std::move(handler);
    }
    void setSetPasswordHandler(std::function<void(const QString &, const PhoneRegion &)> handler) {
        m_setPasswordHandler = std::move(handler);
    }
    void setRegisterHandler(std::function<void()> handler) { m_registerHandler = std::move(handler); }

    /// The phone field's text.
    [[nodiscard]] QString phone() const;
    [[nodiscard]] LoginType loginType() const { return m_loginType; }
    [[nodiscard]] bool isSlideChecked() const { return m_isSlideChecked; }

    /// Requests an SMS code for signing in.
    void sendSmsCode();
    /// True when the agreement is ticked; otherwise asks for consent (a sign-in follows a yes) and answers
    /// false.
    bool checkAgreement();
    /// Checks the input and sends the login of the current mode.
    void login();
    void handleLoginSuccess(const HTTPResponseData &response);
    void handleLoginFailure(const std::optional<HTTPResponseData> &response);

    [[nodiscard]] SegmentControl *segmentView() const { return m_segmentView; }
    [[nodiscard]] PhoneInputView *phoneInputView() const { return m_phoneInputView; }
    [[nodiscard]] PasswordInputView *passwordInputView() const { return m_passwordInputView; }
    [[nodiscard]] SlideCheckView *slideCheckView() const { return m_slideCheckView; }
    [[nodiscard]] SMSCodeView *smsView() const { return m_smsView; }
    [[nodiscard]] PlainButton *loginBtn() const { return m_loginBtn; }
    [[nodiscard]] PlainButton *registerBtn() const { return m_registerBtn; }
    [[nodiscard]] AgreementView *agreementView() const { return m_agreementView; }
    [[nodiscard]] QCheckBox *autoLoginBtn() const { return m_autoLoginBtn; }

protected:
    void layout() override;

private:
    void setupUI();
    void updateLoginType();
    void phoneChanged(bool valid);
    void phoneCleared();
    void slideSucceeded();

    std::function<void()> m_forgetPasswordHandler;
    std::function<void(const QString &, const PhoneRegion &)> m_setPasswordHandler;
    std::function<void()> m_registerHandler;
    LoginType m_loginType = LoginType::password;
    bool m_isSlideChecked = false;
    SegmentControl *m_segmentView;
    PhoneInputView *m_phoneInputView;
    PasswordInputView *m_passwordInputView;
    SlideCheckView *m_slideCheckView;
    SMSCodeView *m_smsView;
    PlainButton *m_loginBtn;
    PlainButton *m_registerBtn;
    QCheckBox *m_autoLoginBtn;
    AgreementView *m_agreementView;
};

} // namespace velmora
