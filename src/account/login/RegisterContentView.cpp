#include "account/login/RegisterContentView.h"

#include "account/login/BackButton.h"
#include "account/login/FormRequest.h"
#include "account/login/LoginForms.h"
#include "account/login/PhoneInputView.h"
#include "account/login/SMSCodeView.h"
#include "account/login/SlideCheckView.h"
#include "account/service/AccountRequests.h"
#include "foundation/localization/Localization.h"
#include "foundation/validation/StringValidation.h"
#include "widgets/controls/Buttons.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/hud/Hud.h"
#include "widgets/view/ViewLayer.h"

#include <QLabel>
#include <QPointer>

namespace velmora {

RegisterContentView::RegisterContentView(QWidget *parent)
    : FrameLayout<KXFlipView>(parent), m_backBtn(new BackButton),
      m_titleLabel(LoginForms::titleLabel(KXLocalizedString(QStringLiteral("Create new account")))),
      m_phoneInputView(new PhoneInputView), m_slideCheckView(new SlideCheckView), m_smsView(new SMSCodeView),
      m_sureBtn(LoginForms::submitButton(KXLocalizedString(QStringLiteral("Sign up")), 8)) {
    setupUI();
}

void RegisterContentView::setupUI() {
    addSubviews(this, {m_backBtn, m_titleLabel, m_phoneInputView, m_slideCheckView, m_smsView, m_sureBtn});
    const QPointer<RegisterContentView> self(this);
    setClickedHandler(m_backBtn, [self](QWidget *) {
        if (self) {
            self->goBack();
        }
    });
    m_phoneInputView->setInputHandler([self](const QString &, bool valid) {
        if (self) {
            self->onPhoneInput(valid);
        }
    });
    m_slideCheckView->setCheckEnabled(false);
    m_slideCheckView->setCheckSuccessHandler([self] {
        if (self) {
            self->onSlideSuccess();
        }
    });
    m_smsView->hide();
    m_smsView->setSendSmsHandler([self] {
        if (self) {
            self->sendSmsCode();
        }
    });
    m_smsView->setInputHandler([self](const QString &) {
        if (self) {
            self->updateSureButton();
        }
    });
    m_sureBtn->setEnabled(false);
    setClickedHandler(m_sureBtn, [self](QWidget *) {
        if (self) {
            self->registration();
        }
    });
}

void RegisterContentView::setPhone(const QString &phone) {
    m_phoneInputView->setPhone(phone);
    if (!m_isSlideChecked) {
        // Whatever the region: the login form's number is judged by the general rule here.
        m_slideCheckView->setCheckEnabled(ext::isInternationalMobileNumber(phone));
    }
}

void RegisterContentView::onPhoneInput(bool valid) {
    updateSureButton();
    if (!m_isSlideChecked) {
        m_slideCheckView->setCheckEnabled(valid);
    }
}

void RegisterContentView::updateSureButton() {
    m_sureBtn->setEnabled(!m_phoneInputView->phone().isEmpty() && !m_smsView->code().isEmpty());
}

void RegisterContentView::onSlideSuccess() {
    m_smsView->show();
    setNeedsLayout();
    sendSmsCode();
    m_isSlideChecked = true;
}

void RegisterContentView::sendSmsCode() {
    LoginForms::requestCode(this, m_phoneInputView, m_smsView, SmsScene::registration);
}

void RegisterContentView::registration() {
    const PhoneRegion region = m_phoneInputView->region();
    const QString phone = m_phoneInputView->phone();
    const QString code = m_smsView->code();
    if (!ext::isInternationalMobileNumber(phone)) {
        Hud::showError(KXLocalizedString(QStringLiteral("Please enter a valid phone number")), window());
        return;
    }
    const QPointer<RegisterContentView> self(this);
    FormRequest::run(
        this,
        [phone, region, code](const QObject *context, HTTP::Callback callback) {
            return AccountRequests::registration(phone, region.code, code, context, std::move(callback));
        },
        [self](bool success, const std::optional<HTTPResponseData> &response) {
            if (!self) {
                return;
            }
            if (success) {
                Hud::showSuccess(KXLocalizedString(QStringLiteral("Registration successful!")),
                                 self->window(), [self] {
                                     if (self) {
                                         self->goBack();
                                     }
                                 });
            } else {
                Hud::showError(
                    HTTP::failureMessage(response, KXLocalizedString(QStringLiteral("Registration failed!"))),
                    self->window());
            }
        });
}

void RegisterContentView::goBack() {
    m_isSlideChecked = false;
    m_slideCheckView->setCheckEnabled(false);
    m_smsView->hide();
    m_smsView->reset();
    if (m_backHandler) {
        const auto handler = m_backHandler;
        handler();
    }
    setNeedsLayout();
}

void RegisterContentView::layout() {
    LoginForms::placeHeader(m_backBtn, m_titleLabel, m_phoneInputView);
    LoginForms::placeRow(m_slideCheckView, m_phoneInputView, 10);
    // Placed also while hidden, so it is where it belongs when it shows.
    LoginForms::placeRow(m_smsView, m_slideCheckView, 10);
    const QWidget *above = m_slideCheckView->checkSuccess() ? static_cast<QWidget *>(m_smsView)
                                                            : static_cast<QWidget *>(m_slideCheckView);
    LoginForms::placeRow(m_sureBtn, above, 20);
}

} // namespace velmora
