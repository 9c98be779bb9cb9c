#pragma once

#include "account/FrameLayout.h"
#include "widgets/controls/KXCFlipView.h"

#include <functional>

class QLabel;

namespace velmora {

class BackButton;
class PhoneInputView;
class PlainButton;
class SlideCheckView;
class SMSCodeView;

/// The registration form: the phone, the slide check (which sends the SMS code at once), the code, and
/// "Sign up". A registration does not sign in: after the message the form starts afresh (the phone stays)
/// and the window returns to the login form.
class RegisterContentView : public FrameLayout<KXFlipView> {
    Q_OBJECT
public:
    explicit RegisterContentView(QWidget *parent = nullptr);

    /// Shows the login form again.
    void setBackHandler(std::function<void()> handler) { m_backHandler = std::move(handler); }

    /// The phone typed in the login form; the slide check follows the general phone rule for it.
    void setPhone(const QString &phone);
    /// Requests an SMS code for registering.
    void sendSmsCode();
    /// "Sign up" is enabled exactly when the phone and the code are both non-empty.
    void updateSureButton();
    /// Sends the registration.
    void registration();
    /// Back to the start (the phone stays) and to the login form.
    void goBack();

    [[nodiscard]] bool isSlideChecked() const { return m_isSlideChecked; }
    [[nodiscard]] BackButton *backBtn() const { return m_backBtn; }
    [[nodiscard]] QLabel *titleLabel() const { return m_titleLabel; }
    [[nodiscard]] PhoneInputView *phoneInputView() const { return m_phoneInputView; }
    [[nodiscard]] SlideCheckView *slideCheckView() const { return m_slideCheckView; }
    [[nodiscard]] SMSCodeView *smsView() const { return m_smsView; }
    [[nodiscard]] PlainButton *sureBtn() const { return m_sureBtn; }

protected:
    void layout() override;

private:
    void setupUI();
    void onPhoneInput(bool valid);
    void onSlideSuccess();

    std::function<void()> m_backHandler;
    bool m_isSlideChecked = false;
    BackButton *m_backBtn;
    QLabel *m_titleLabel;
    PhoneInputView *m_phoneInputView;
    SlideCheckView *m_slideCheckView;
    SMSCodeView *m_smsView;
    PlainButton *m_sureBtn;
};

} // namespace velmora
