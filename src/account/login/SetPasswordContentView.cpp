#include "account/login/SetPasswordContentView.h"

#include "account/login/FormRequest.h"
#include "account/login/LoginForms.h"
#include "account/login/PasswordInputView.h"
#include "account/service/AccountRequests.h"
#include "foundation/localization/Localization.h"
#include "widgets/controls/Buttons.h"
#include "widgets/controls/Labels.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/hud/Hud.h"
#include "widgets/view/ViewLayer.h"

#include <QLabel>
#include <QPointer>

namespace velmora {

namespace {

PasswordInputView *passwordRow(PasswordInputModel model, std::function<void()> edited) {
    auto *row = new PasswordInputView;
    row->setInputModel(model);
    row->setInputHandler([edited = std::move(edited)](const QString &) { edited(); });
    return row;
}

} // namespace

SetPasswordContentView::SetPasswordContentView(QWidget *parent)
    : FrameLayout<KXFlipView>(parent),
      m_titleLabel(LoginForms::titleLabel(KXLocalizedString(QStringLiteral("Set password")))),
      m_passwdInputView(nullptr),
      m_passwordTipLabel(
          LoginForms::tipLabel(KXLocalizedString(QStringLiteral("8+ characters, with letters and numbers")))),
      m_confirmPasswdInputView(nullptr),
      m_sureBtn(LoginForms::submitButton(KXLocalizedString(QStringLiteral("Submit")), 8)) {
    const QPointer<SetPasswordContentView> self(this);
    const auto edited = [self] {
        if (self) {
            self->updateSureButton();
        }
    };
    m_passwdInputView = passwordRow(PasswordInputModel::set, edited);
    m_confirmPasswdInputView = passwordRow(PasswordInputModel::newConfirm, edited);
    addSubviews(this,
                {m_titleLabel, m_passwdInputView, m_passwordTipLabel, m_confirmPasswdInputView, m_sureBtn});
    m_sureBtn->setEnabled(false);
    setClickedHandler(m_sureBtn, [self](QWidget *) {
        if (self) {
            self->submit();
        }
    });
}

void SetPasswordContentView::updateSureButton() {
    m_sureBtn->setEnabled(m_passwdInputView->password().size() >= LoginForms::kMinimumPasswordLength &&
                          m_confirmPasswdInputView->password().size() >= LoginForms::kMinimumPasswordLength);
}

void SetPasswordContentView::submit() {
    const QString phone = m_phone;
    const QString areaCode = m_region.code;
    const QString password = m_passwdInputView->password();
    const QString secondary = m_confirmPasswdInputView->password();
    const QPointer<SetPasswordContentView> self(this);
    FormRequest::run(
        this,
        [phone, areaCode, password, secondary](const QObject *context, HTTP::Callback callback) {
            return AccountRequests::setFirstPassword(phone, areaCode, password, secondary, context,
                                                     std::move(callback));
        },
        [self](bool success, const std::optional<HTTPResponseData> &response) {
            if (!self) {
                return;
            }
            if (success) {
                Hud::showSuccess(KXLocalizedString(QStringLiteral("Set successfully!")), self->window(),
                                 [self] {
                                     if (self) {
                                         self->window()->close();
                                     }
                                 });
            } else {
                Hud::showError(
                    HTTP::failureMessage(response, KXLocalizedString(QStringLiteral("Set failed!"))),
                    self->window());
            }
        });
}

void SetPasswordContentView::layout() {
    const QSize title = m_titleLabel->sizeHint();
    ViewFrame(m_titleLabel).sizeIs(title.width(), title.height()).yIs(0).centerXEqualToSuper();
    LoginForms::placeRow(m_passwdInputView, m_titleLabel, 20);
    TextField::fitSize(m_passwordTipLabel, width());
    ViewFrame(m_passwordTipLabel).xIs(0).topSpaceTo(m_passwdInputView, 5);
    LoginForms::placeRow(m_confirmPasswdInputView, m_passwordTipLabel, 10);
    LoginForms::placeRow(m_sureBtn, m_confirmPasswdInputView, 20);
}

} // namespace velmora
