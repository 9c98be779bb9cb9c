#pragma once

#include "account/FrameLayout.h"
#include "widgets/controls/KXCFlipView.h"

#include <functional>
#include <optional>

class QLabel;

namespace velmora {

class BackButton;
class PasswordInputView;
class PhoneInputView;
class PlainButton;
class SMSCodeView;

/// The forgotten-password form: the phone, an SMS code, the new password twice, and "Submit". The code
/// request's answer carries a value that the reset sends back, once; a reset without a fresh one is refused
/// here. After a successful reset the window returns to the login form and this form is emptied.
class ForgetPasswordContentView : public FrameLayout<KXFlipView> {
    Q_OBJECT
public:
    explicit ForgetPasswordContentView(QWidget *parent = nullptr);

    /// Shows the login form again; the back button does nothing else.
    void setBackHandler(std::function<void()> handler) { m_backHandler = std::move(handler); }

    /// The phone typed in the login form.
    void setPhone(const QString &phone);
    /// Requests an SMS code for the reset.
    void sendSmsCode();
    /// Sends the reset.
    void submit();
    /// "Submit" is enabled exactly when the phone and the code are filled and both passwords hold at least
    /// eight characters; whether they are equal the server judges.
    void updateSureButton();

    /// The value of the last successful code request, until a reset takes it.
    [[nodiscard]] const std::optional<QString> &encoderCode() const { return m_encoderCode; }

    [[nodiscard]] BackButton *backBtn() const { return m_backBtn; }
    [[nodiscard]] QLabel *titleLabel() const { return m_titleLabel; }
    [[nodiscard]] PhoneInputView *phoneInputView() const { return m_phoneInputView; }
    [[nodiscard]] SMSCodeView *smsView() const { return m_smsView; }
    [[nodiscard]] PasswordInputView *newPasswdInputView() const { return m_newPasswdInputView; }
    [[nodiscard]] QLabel *passwordTipLabel() const { return m_passwordTipLabel; }
    [[nodiscard]] PasswordInputView *confirmPasswdInputView() const { return m_confirmPasswdInputView; }
    [[nodiscard]] PlainButton *sureBtn() const { return m_sureBtn; }

protected:
    void layout() override;

private:
    void setupUI();
    void clearForm();

    std::function<void()> m_backHandler;
    std::optional<QString> m_encoderCode;
    BackButton *m_backBtn;
    QLabel *m_titleLabel;
    PhoneInputView *m_phoneInputView;
    SMSCodeView *m_smsView;
    PasswordInputView *m_newPasswdInputView;
    QLabel *m_passwordTipLabel;
    PasswordInputView *m_confirmPasswdInputView;
    PlainButton *m_sureBtn;
};

} // namespace velmora
