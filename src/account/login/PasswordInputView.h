#pragma once

#include "account/login/LoginBorderView.h"
#include "account/service/AccountEnums.h"
#include "widgets/fields/KXTextField.h"

#include <functional>

namespace velmora {

class ImageView;
class PlainButton;

/// The password row of the account forms: a lock icon, the field, an eye button that shows or hides the
/// password and, for the login model only, a "Forgot password?" link. A plain and a secure field lie on the
/// same spot; the eye swaps them and carries the text across.
class PasswordInputView : public LoginBorderView {
    Q_OBJECT
public:
    explicit PasswordInputView(QWidget *parent = nullptr);

    /// The text of the visible field. Writing fills both fields.
    [[nodiscard]] QString password() const;
    void setPassword(const QString &password);

    /// Called when the "Forgot password?" link is clicked.
    void setForgetPasswordHandler(std::function<void()> handler) {
        m_forgetPasswordHandler = std::move(handler);
    }
    /// Called with the full text of the edited field after every edit the user makes in either field.
    void setInputHandler(std::function<void(const QString &)> handler) {
        m_inputHandler = std::move(handler);
    }

    /// Chooses the placeholder and whether the link shows; the text stays.
    void setInputModel(PasswordInputModel model);
    [[nodiscard]] PasswordInputModel inputModel() const { return m_inputModel; }

    /// Empties both fields and hides the password again.
    void clear();

    [[nodiscard]] ImageView *iconView() const { return m_iconView; }
    [[nodiscard]] KXTextField *inputView() const { return m_inputView; }
    [[nodiscard]] KXSecureTextField *secureInputView() const { return m_secureInputView; }
    [[nodiscard]] PlainButton *forgetPasswdBtn() const { return m_forgetPasswdBtn; }
    [[nodiscard]] PlainButton *eyeBtn() const { return m_eyeBtn; }

protected:
    void layout() override;

private:
    void setupUI();
    void applyInputModel();
    void eyeToggled();
    void showEye(bool shown);

    std::function<void()> m_forgetPasswordHandler;
    std::function<void(const QString &)> m_inputHandler;
    PasswordInputModel m_inputModel = PasswordInputModel::login;
    ImageView *m_iconView;
    KXTextField *m_inputView;
    KXSecureTextField *m_secureInputView;
    PlainButton *m_forgetPasswdBtn;
    PlainButton *m_eyeBtn;
};

} // namespace velmora
