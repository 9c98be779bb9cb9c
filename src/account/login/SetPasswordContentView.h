#pragma once

#include "account/FrameLayout.h"
#include "account/login/PhoneRegion.h"
#include "widgets/controls/KXCFlipView.h"

class QLabel;

namespace velmora {

class PasswordInputView;
class PlainButton;

/// The form in which a user whose account has no password yet chooses one, right after signing in: the new
/// password twice, sent as the first password of the phone and region of that login. After success it closes
/// the window; there is no way back to the other forms.
class SetPasswordContentView : public FrameLayout<KXFlipView> {
    Q_OBJECT
public:
    explicit SetPasswordContentView(QWidget *parent = nullptr);

    [[nodiscard]] const QString &phone() const { return m_phone; }
    void setPhone(const QString &phone) { m_phone = phone; }
    [[nodiscard]] const PhoneRegion &region() const { return m_region; }
    void setRegion(const PhoneRegion &region) { m_region = region; }

    /// Sends the first password.
    void submit();
    /// "Submit" is enabled exactly when both rows hold at least eight characters; the server judges the rest.
    void updateSureButton();

    [[nodiscard]] QLabel *titleLabel() const { return m_titleLabel; }
    [[nodiscard]] PasswordInputView *passwdInputView() const { return m_passwdInputView; }
    [[nodiscard]] QLabel *passwordTipLabel() const { return m_passwordTipLabel; }
    [[nodiscard]] PasswordInputView *confirmPasswdInputView() const { return m_confirmPasswdInputView; }
    [[nodiscard]] PlainButton *sureBtn() const { return m_sureBtn; }

protected:
    void layout() override;

private:
    QString m_phone;
    PhoneRegion m_region;
    QLabel *m_titleLabel;
    PasswordInputView *m_passwdInputView;
    QLabel *m_passwordTipLabel;
    PasswordInputView *m_confirmPasswdInputView;
    PlainButton *m_sureBtn;
};

} // namespace velmora
