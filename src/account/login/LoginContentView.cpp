#include "account/login/LoginContentView.h"

#include "account/AccountHost.h"
#include "account/login/AgreementView.h"
#include "account/login/FormRequest.h"
#include "account/login/LoginForms.h"
#include "account/login/PasswordInputView.h"
#include "account/login/PhoneInputView.h"
#include "account/login/SMSCodeView.h"
#include "account/login/SegmentControl.h"
#include "account/login/SlideCheckView.h"
#include "account/service/AccountOperations.h"
#include "account/service/AccountRequests.h"
#include "account/service/LoginRecord.h"
#include "account/service/TokenManager.h"
#include "foundation/localization/Localization.h"
#include "foundation/timing/Async.h"
#include "foundation/validation/StringValidation.h"
#include "widgets/alert/Alert.h"
#include "widgets/controls/Buttons.h"
#include "widgets/controls/Font.h"
#include "widgets/geometry/ViewFrame.h"
#include "widgets/hud/Hud.h"
#include "widgets/view/ViewLayer.h"

#include <QCheckBox>
#include <QPointer>

namespace velmora {

LoginContentView::LoginContentView(QWidget *parent)
    : FrameLayout<KXFlipView>(parent), m_segmentView(new SegmentControl),
      m_phoneInputView(new PhoneInputView), m_passwordInputView(new PasswordInputView),
      m_slideCheckView(new SlideCheckView), m_smsView(new SMSCodeView),
      m_loginBtn(LoginForms::submitButton(KXLocalizedString(QStringLiteral("Login")), 10)),
      m_registerBtn(Button::textButton(KXLocalizedString(QStringLiteral("Free sign up")), font())),
      m_autoLoginBtn(new QCheckBox), m_agreementView(new AgreementView) {
    setupUI();
}

void LoginContentView::setupUI() {
    addSubviews(this, {m_segmentView, m_phoneInputView, m_passwordInputView, m_slideCheckView, m_smsView,
                       m_loginBtn, m_registerBtn, m_autoLoginBtn, m_agreementView});
    const QPointer<LoginContentView> self(this);

    m_segmentView->setTitles({KXLocalizedString(QStringLiteral("Password login")),
                              KXLocalizedString(QStringLiteral("Verification code login"))});
    m_segmentView->setClickHandler([self](qint64 index) {
        if (self) {
            self->m_loginType = index == 0 ? LoginType::password : LoginType::sms;
            self->updateLoginType();
        }
    });
    m_phoneInputView->setInputHandler([self](const QString &, bool valid) {
        if (self) {
            self->phoneChanged(valid);
        }
    });
    m_phoneInputView->setClearHandler([self] {
        if (self) {
            self->phoneCleared();
        }
    });
    m_passwordInputView->setForgetPasswordHandler([self] {
        if (self && self->m_forgetPasswordHandler) {
            const auto handler = self->m_forgetPasswordHandler;
            handler();
        }
    });
    m_slideCheckView->setCheckEnabled(false);
    m_slideCheckView->setCheckSuccessHandler([self] {
        if (self) {
            self->slideSucceeded();
        }
    });
    m_smsView->setSendSmsHandler([self] {
        if (self) {
            self->sendSmsCode();
        }
    });
    setClickedHandler(m_loginBtn, [self](QWidget *) {
        if (self) {
            self->login();
        }
    });
    m_registerBtn->setCursor(Qt::PointingHandCursor);
    setClickedHandler(m_registerBtn, [self](QWidget *) {
        if (self && self->m_registerHandler) {
            const auto handler = self->m_registerHandler;
            handler();
        }
    });
    LoginForms::styleCheckBox(m_autoLoginBtn, KXLocalizedString(QStringLiteral("Auto login next time")));
    m_autoLoginBtn->setChecked(true);

    m_loginType = LoginType::password;
    updateLoginType();

    TokenManager::shared().getAccountAndPassword(
        this, [self](const std::optional<std::pair<QString, QString>> &remembered) {
            if (self && remembered) {
                self->m_phoneInputView->setPhone(remembered->first);
                self->m_passwordInputView->setPassword(remembered->second);
            }
        });
}

QString LoginContentView::phone() const {
    return m_phoneInputView->phone();
}

void LoginContentView::updateLoginType() {
    const bool sms = m_loginType == LoginType::sms;
    m_passwordInputView->setVisible(!sms);
    m_slideCheckView->setVisible(sms);
    m_smsView->setVisible(sms && m_slideCheckView->checkSuccess());
    setNeedsLayout();
}

void LoginContentView::phoneChanged(bool valid) {
    if (!m_isSlideChecked) {
        m_slideCheckView->setCheckEnabled(valid);
    }
}

void LoginContentView::phoneCleared() {
    m_slideCheckView->setCheckEnabled(false);
    m_isSlideChecked = false;
    TokenManager::shared().deleteAccountAndPassword();
    m_passwordInputView->clear();
}

void LoginContentView::slideSucceeded() {
    m_smsView->show();
    setNeedsLayout();
    sendSmsCode();
    m_isSlideChecked = true;
}

void LoginContentView::sendSmsCode() {
    if (LoginForms::requestCode(this, m_phoneInputView, m_smsView, SmsScene::login)) {
        return;
    }
    if (m_loginType == LoginType::sms) {
        // Back to the start of the code road: the slide check must be passed again for a valid number.
        m_isSlideChecked = false;
        m_slideCheckView->setCheckEnabled(false);
        m_smsView->hide();
        setNeedsLayout();
    }
}

bool LoginContentView::checkAgreement() {
    if (m_agreementView->isChecked()) {
        return true;
    }
    const QPointer<LoginContentView> self(this);
    Alert::show(
        window(), KXLocalizedString(QStringLiteral("Kind tips")),
        KXLocalizedString(QStringLiteral("Please confirm that you have carefully read the Privacy Policy and "
                                         "Terms of Use, click Sure to agree and log in")),
        nullptr, {KXLocalizedString(QStringLiteral("Sure")), KXLocalizedString(QStringLiteral("Cancel"))},
        [self](qint64 index) {
            if (!self || index != 0) {
                return;
            }
            self->m_agreementView->setChecked(true);
            Async::after(0.3, self, [self] {
                if (self) {
                    self->login();
                }
            });
        });
    return false;
}

void LoginContentView::login() {
    const PhoneRegion region = m_phoneInputView->region();
    const QString phone = m_phoneInputView->phone();
    const QString password = m_passwordInputView->password();
    const QString code = m_smsView->code();
    if (phone.isEmpty() || !ext::isInternationalMobileNumber(phone)) {
        Hud::showText(KXLocalizedString(QStringLiteral("Please enter a valid phone number")), window());
        return;
    }
    const bool sms = m_loginType == LoginType::sms;
    if (sms && code.isEmpty()) {
        Hud::showText(KXLocalizedString(QStringLiteral("Please enter SMS verification code")), window());
        return;
    }
    if (!sms && password.isEmpty()) {
        Hud::showText(KXLocalizedString(QStringLiteral("Please enter password")), window());
        return;
    }
    if (!checkAgreement()) {
        return;
    }
    const QPointer<LoginContentView> self(this);
    FormRequest::run(
        this,
        [sms, phone, region, code, password](const QObject *context, HTTP::Callback callback) {
            return sms ? AccountRequests::registerToLogin(phone, region.code, code, context,
                                                          std::move(callback))
                       : AccountRequests::passwordsVerification(phone, region.code, password, context,
                                                                std::move(callback));
        },
        [self](bool success, const std::optional<HTTPResponseData> &response) {
            if (!self) {
                return;
            }
            if (success && response) {
                self->handleLoginSuccess(*response);
            } else {
                self->handleLoginFailure(response);
            }
        });
}

void LoginContentView::handleLoginSuccess(const HTTPResponseData &response) {
    const auto record = LoginRecord::from(response);
    if (!record) {
        Hud::showError(KXLocalizedString(QStringLiteral("Login failed!")), window());
        return;
    }
    const bool autoLogin = m_autoLoginBtn->isChecked();
    TokenManager &tokens = TokenManager::shared();
    tokens.setToken(record->tokenValue, record->refreshToken, record->loginId, autoLogin);
    if (autoLogin) {
        tokens.save(m_phoneInputView->phone(), m_passwordInputView->password());
    }
    const QPointer<LoginContentView> self(this);
    const bool needPassword = record->needPassword;
    // The sign-in store, not the form, waits for the record: the window may close before it comes, and the
    // sign-in must then still end whole, or not at all.
    AccountOperations::fetchUserRecord(
        record->loginId, &tokens, [self, needPassword](const std::optional<UserInfo> &user) {
            const bool shown = self && self->window()->isVisible();
            if (!user) {
                if (shown) {
                    Hud::showError(KXLocalizedString(QStringLiteral("Failed to get user info!")),
                                   self->window());
                } else {
                    // Nobody is left to be told: the sign-in is taken back rather than kept half made.
                    TokenManager::shared().logout();
                }
                return;
            }
            if (AccountHost *host = AccountHost::share()) {
                host->setUserInfo(user);
            }
            if (!shown) {
                return;
            }
            if (needPassword) {
                if (self->m_setPasswordHandler) {
                    const auto handler = self->m_setPasswordHandler;
                    handler(self->m_phoneInputView->phone(), self->m_phoneInputView->region());
                }
                return;
            }
            Hud::showSuccess(KXLocalizedString(QStringLiteral("Login successful!")), self->window(), [self] {
                if (self) {
                    self->window()->close();
                }
            });
        });
}

void LoginContentView::handleLoginFailure(const std::optional<HTTPResponseData> &response) {
    Hud::showError(HTTP::failureMessage(response, KXLocalizedString(QStringLiteral("Login failed!"))),
                   window());
}

void LoginContentView::layout() {
    ViewFrame(m_segmentView).frameIs(0, 0, width(), 40);
    LoginForms::placeRow(m_phoneInputView, m_segmentView, 20);
    LoginForms::placeRow(m_passwordInputView, m_phoneInputView, 10);
    // The slide check stands where the password row does; only one of the two shows.
    LoginForms::placeRow(m_slideCheckView, m_phoneInputView, 10);
    LoginForms::placeRow(m_smsView, m_slideCheckView, 10);
    const QWidget *above = m_loginType == LoginType::password ? static_cast<QWidget *>(m_passwordInputView)
                           : m_slideCheckView->checkSuccess() ? static_cast<QWidget *>(m_smsView)
                                                              : static_cast<QWidget *>(m_slideCheckView);
    LoginForms::placeRow(m_loginBtn, above, 20);
    const QSize link = m_registerBtn->sizeHint();
    ViewFrame(m_registerBtn)
        .sizeIs(link.width(), link.height())
        .topSpaceTo(m_loginBtn, 10)
        .centerXEqualToSuper();
    const QSize box = m_autoLoginBtn->sizeHint();
    ViewFrame(m_autoLoginBtn).sizeIs(box.width(), box.height()).xIs(0).topSpaceTo(m_registerBtn, 15);
    m_agreementView->fitToContent(width());
    ViewFrame(m_agreementView).xIs(0).topSpaceTo(m_autoLoginBtn, 10);
}

} // namespace velmora
