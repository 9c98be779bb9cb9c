#include "account/login/SMSCodeInputView.h"

#include "account/AccountImages.h"
#include "account/login/LoginFields.h"
#include "foundation/localization/Localization.h"
#include "widgets/geometry/ViewFrame.h"

#include <QPointer>

namespace velmora {

SMSCodeInputView::SMSCodeInputView(QWidget *parent)
    : LoginBorderView(parent),
      m_iconView(AccountImages::view(QStringLiteral("key.shield"), ImageScaling::ProportionallyDown, this)),
      m_inputView(nullptr) {
    const QPointer<SMSCodeInputView> self(this);
    m_inputView = LoginFields::makeNumberField(this, kMaximumDigits, [self](const QString &code) {
        if (self && self->m_inputHandler) {
            const auto handler = self->m_inputHandler;
            handler(code);
        }
    });
    m_inputView->setPlaceholderText(KXLocalizedString(QStringLiteral("Verification code")));
    m_inputView->setAccessibleName(m_inputView->placeholderText());
}

QString SMSCodeInputView::filtered(const QString &text) {
    return LoginFields::numerals(text, kMaximumDigits);
}

QString SMSCodeInputView::code() const {
    return m_inputView->text();
}

void SMSCodeInputView::clear() {
    m_inputView->clear();
}

bool SMSCodeInputView::focusField() {
    m_inputView->setFocus(Qt::OtherFocusReason);
    return m_inputView->hasFocus() || !m_inputView->isVisible();
}

void SMSCodeInputView::layout() {
    ViewFrame(m_iconView).sizeIs(15, 20).xIs(10).centerYEqualToSuper();
    const double iconRight = ViewFrame(m_iconView).frameMaxX();
    ViewFrame(m_inputView)
        .sizeIs(width() - iconRight, height())
        .leftSpaceTo(m_iconView, 10)
        .centerYEqualToSuper();
}

} // namespace velmora
