#include "account/login/ForgetPasswordContentView.h"

#include "account/login/BackButton.h"
#include "account/login/FormRequest.h"
#include "account/login/LoginForms.h"
#include "account/login/PasswordInputView.h"
#include "account/login/PhoneInputView.h"
#include "account/login/SMSCodeView.h"
#include "account/service/AccountRequests.h"
#include "foundation/localization/Localization.h"
#include "foundation/validation/StringValidation.h"
#include "widgets/controls/Buttons.h"
#include "widgets/controls/Labels.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/hud/Hud.h"
#include "widgets/view/ViewLayer.h"

#include <QLabel>
#include <QPointer>

namespace velmora {

ForgetPasswordContentView::ForgetPasswordContentView(QWidget *parent)
    : FrameLayout<KXFlipView>(parent), m_backBtn(new BackButton),
      m_titleLabel(LoginForms::titleLabel(KXLocalizedString(QStringLiteral("Forgot password")))),
      m_phoneInputView(new PhoneInputView), m_smsView(new SMSCodeView),
      m_newPasswdInputView(new PasswordInputView),
      m_passwordTipLabel(
          LoginForms::tipLabel(KXLocalizedString(QStringLiteral("8+ characters, with letters and numbers")))),
      m_confirmPasswdInputView(new PasswordInputView),
      m_sureBtn(LoginForms::submitButton(KXLocalizedString(QStringLiteral("Submit")), 8)) {
    setupUI();
}

void ForgetPasswordContentView::setupUI() {
    addSubviews(this, {m_backBtn, m_titleLabel, m_phoneInputView, m_smsView, m_newPasswdInputView,
                       m_passwordTipLabel, m_confirmPasswdInputView, m_sureBtn});
    const QPointer<ForgetPasswordContentView> self(this);
    const auto edited = [self] {
        if (self) {
            self->updateSureButton();
        }
    };
    setClickedHandler(m_backBtn, [self](QWidget *) {
        if (self && self->m_backHandler) {
            const auto handler = self->m_backHandler;
            handler();
        }
    });
    m_phoneInputView->setInputHandler([edited](const QString &, bool) { edited(); });
    m_smsView->setSendSmsHandler([self] {
        if (self) {
            self->sendSmsCode();
        }
    });
    m_smsView->setInputHandler([edited](const QString &) { edited(); });
    m_newPasswdInputView->setInputModel(PasswordInputModel::newPassword);
    m_newPasswdInputView->setInputHandler([edited](const QString &) { edited(); });
    m_confirmPasswdInputView->setInputModel(PasswordInputModel::newConfirm);
    m_confirmPasswdInputView->setInputHandler([edited](const QString &) { edited(); });
    m_sureBtn->setEnabled(false);
    setClickedHandler(m_sureBtn, [self](QWidget *) {
        if (self) {
            self->submit();
        }
    });
}

void ForgetPasswordContentView::setPhone(const QString &phone) {
    m_phoneInputView->setPhone(phone);
}

void ForgetPasswordContentView::updateSureButton() {
    m_sureBtn->setEnabled(!m_phoneInputView->phone().isEmpty() && !m_smsView->code().isEmpty() &&
                          m_newPasswdInputView->password().size() >= LoginForms::kMinimumPasswordLength &&
                          m_confirmPasswdInputView->password().size() >= LoginForms::kMinimumPasswordLength);
}

void ForgetPasswordContentView::sendSmsCode() {
    const QPointer<ForgetPasswordContentView> self(this);
    LoginForms::requestCode(this, m_phoneInputView, m_smsView, SmsScene::forgetPassword,
                            [self](const HTTPResponseData &response) {
                                if (!self) {
                                    return;
                                }
                                // The reset sends this text back; anything else leaves nothing to send.
                                const auto &data = response.data;
                                self->m_encoderCode = data && data->metaType().id() == QMetaType::QString
                                                          ? std::optional<QString>(data->toString())
                                                          : std::nullopt;
                            });
}

void ForgetPasswordContentView::submit() {
    const PhoneRegion region = m_phoneInputView->region();
    const QString phone = m_phoneInputView->phone();
    const QString code = m_smsView->code();
    const QString password = m_newPasswdInputView->password();
    const QString secondary = m_confirmPasswdInputView->password();
    if (!ext::isInternationalMobileNumber(phone)) {
        Hud::showError(KXLocalizedString(QStringLiteral("Please enter a valid phone number")), window());
        return;
    }
    if (!m_encoderCode) {
        Hud::showError(KXLocalizedString(QStringLiteral("Verification failed!")), window());
        return;
    }
    // Each value goes to the server once, whatever it answers.
    const QString encoderCode = *std::exchange(m_encoderCode, std::nullopt);
    const QPointer<ForgetPasswordContentView> self(this);
    FormRequest::run(
        this,
        [phone, region, password, secondary, code, encoderCode](const QObject *context,
                                                                HTTP::Callback callback) {
            return AccountRequests::forget(phone, region.code, password, secondary, code, encoderCode,
                                           context, std::move(callback));
        },
        [self](bool success, const std::optional<HTTPResponseData> &response) {
            if (!self) {
                return;
            }
            if (success) {
                Hud::showSuccess(KXLocalizedString(QStringLiteral("Reset successful!")), self->window(),
                                 [self] {
                                     if (self) {
                                         self->clearForm();
                                     }
                                 });
            } else {
                Hud::showError(
                    HTTP::failureMessage(response, KXLocalizedString(QStringLiteral("Reset failed!"))),
                    self->window());
            }
        });
}

void ForgetPasswordContentView::clearForm() {
    if (m_backHandler) {
        const auto handler = m_backHandler;
        handler();
    }
    m_phoneInputView->clear();
    m_smsView->reset();
    m_newPasswdInputView->clear();
    m_confirmPasswdInputView->clear();
    updateSureButton();
}

void ForgetPasswordContentView::layout() {
    LoginForms::placeHeader(m_backBtn, m_titleLabel, m_phoneInputView);
    LoginForms::placeRow(m_smsView, m_phoneInputView, 10);
    LoginForms::placeRow(m_newPasswdInputView, m_smsView, 10);
    TextField::fitSize(m_passwordTipLabel, width());
    ViewFrame(m_passwordTipLabel).xIs(0).topSpaceTo(m_newPasswdInputView, 5);
    LoginForms::placeRow(m_confirmPasswdInputView, m_passwordTipLabel, 10);
    LoginForms::placeRow(m_sureBtn, m_confirmPasswdInputView, 20);
}

} // namespace velmora
