#include "account/login/PasswordInputView.h"

#include "account/AccountImages.h"
#include "account/login/LoginFields.h"
#include "foundation/localization/Localization.h"
#include "widgets/controls/Buttons.h"
#include "widgets/geometry/ViewFrame.h"

#include <QPointer>

namespace velmora {

namespace {

/// What a screen reader calls the row's field: what it holds, where the placeholder only asks for it.
QString fieldName(PasswordInputModel model) {
    switch (model) {
    case PasswordInputModel::login:
        return KXLocalizedString(QStringLiteral("Password"));
    case PasswordInputModel::newConfirm:
        return KXLocalizedString(QStringLiteral("Confirm password"));
    case PasswordInputModel::set:
    case PasswordInputModel::newPassword:
        break;
    }
    return KXLocalizedString(QStringLiteral("New Password"));
}

} // namespace

PasswordInputView::PasswordInputView(QWidget *parent)
    : LoginBorderView(parent),
      m_iconView(AccountImages::view(QStringLiteral("passwd_icon"), ImageScaling::ProportionallyDown, this)),
      m_inputView(LoginFields::makeField(this)), m_secureInputView(LoginFields::makeSecureField(this)),
      m_forgetPasswdBtn(Button::textButton(KXLocalizedString(QStringLiteral("Forgot password?")), font())),
      m_eyeBtn(Button::imageButton(AccountImages::icon(QStringLiteral("eye_close")), {})) {
    setupUI();
}

void PasswordInputView::setupUI() {
    m_inputView->hide();
    m_forgetPasswdBtn->setParent(this);
    m_forgetPasswdBtn->setCursor(Qt::PointingHandCursor);
    m_eyeBtn->setParent(this);
    m_eyeBtn->setCheckable(true);
    m_eyeBtn->setAccessibleName(KXLocalizedString(QStringLiteral("Show password")));
    const QPointer<PasswordInputView> self(this);
    setClickedHandler(m_forgetPasswdBtn, [self](QWidget *) {
        if (self && self->m_forgetPasswordHandler) {
            const auto handler = self->m_forgetPasswordHandler;
            handler();
        }
    });
    setClickedHandler(m_eyeBtn, [self](QWidget *) {
        if (self) {
            self->eyeToggled();
        }
    });
    for (KXTextField *field :
         {static_cast<KXTextField *>(m_inputView), static_cast<KXTextField *>(m_secureInputView)}) {
        field->setChangedHandler([self](const QString &text) {
            if (self && self->m_inputHandler) {
                const auto handler = self->m_inputHandler;
                handler(text);
            }
        });
    }
    setInputModel(PasswordInputModel::login);
}

QString PasswordInputView::password() const {
    return m_inputView->isHidden() ? m_secureInputView->text() : m_inputView->text();
}

void PasswordInputView::setPassword(const QString &password) {
    m_inputView->setText(password);
    m_secureInputView->setText(password);
}

void PasswordInputView::setInputModel(PasswordInputModel model) {
    m_inputModel = model;
    applyInputModel();
}

void PasswordInputView::applyInputModel() {
    m_inputView->setPlaceholderText(AccountEnums::placeholder(m_inputModel));
    m_secureInputView->setPlaceholderText(m_inputView->placeholderText());
    m_inputView->setAccessibleName(fieldName(m_inputModel));
    m_secureInputView->setAccessibleName(m_inputView->accessibleName());
    m_forgetPasswdBtn->setHidden(m_inputModel != PasswordInputModel::login);
    setNeedsLayout();
}

void PasswordInputView::eyeToggled() {
    showEye(m_eyeBtn->isChecked());
}

void PasswordInputView::showEye(bool shown) {
    KXTextField *from = shown ? static_cast<KXTextField *>(m_secureInputView) : m_inputView;
    KXTextField *to = shown ? m_inputView : static_cast<KXTextField *>(m_secureInputView);
    const bool hadFocus = from->hasFocus();
    to->setText(from->text());
    from->hide();
    to->show();
    if (hadFocus) {
        to->setFocus(Qt::OtherFocusReason);
        to->end(false);
    }
    m_eyeBtn->setImage(AccountImages::icon(shown ? QStringLiteral("eye_open") : QStringLiteral("eye_close")));
}

void PasswordInputView::clear() {
    m_inputView->clear();
    m_secureInputView->clear();
    m_eyeBtn->setChecked(false);
    m_eyeBtn->setImage(AccountImages::icon(QStringLiteral("eye_close")));
    m_inputView->hide();
    m_secureInputView->show();
}

void PasswordInputView::layout() {
    ViewFrame(m_iconView).sizeIs(12, 16).xIs(10).centerYEqualToSuper();
    ViewFrame(m_eyeBtn).sizeIs(18, 18).rightSpaceToSuper(10).centerYEqualToSuper();
    const QSize link = m_forgetPasswdBtn->sizeHint();
    ViewFrame(m_forgetPasswdBtn)
        .sizeIs(link.width(), link.height())
        .rightSpaceTo(m_eyeBtn, 10)
        .centerYEqualToSuper();
    const ViewFrame icon(m_iconView);
    const double end =
        m_forgetPasswdBtn->isHidden() ? ViewFrame(m_eyeBtn).frameX() : ViewFrame(m_forgetPasswdBtn).frameX();
    ViewFrame(m_inputView)
        .sizeIs(end - icon.frameMaxX() - 20, height())
        .xIs(icon.frameMaxX() + 10)
        .centerYEqualToSuper();
    ViewFrame(m_secureInputView)
        .frameIs(ViewFrame(m_inputView).frameX(), ViewFrame(m_inputView).frameY(),
                 ViewFrame(m_inputView).frameWidth(), ViewFrame(m_inputView).frameHeight());
}

} // namespace velmora
