#include "reply/picker/KXTextInputField.h"

namespace velmora {

KXTextInputField::KXTextInputField(QWidget *parent) : QLineEdit(parent) {
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; }"));
}

void KXTextInputField::focusInEvent(QFocusEvent *event) {
    if (m_beginEditHandler) {
        m_beginEditHandler();
    }
    QLineEdit::focusInEvent(event);
}

void KXTextInputField::focusOutEvent(QFocusEvent *event) {
    QLineEdit::focusOutEvent(event);
    if (m_endEditHandler) {
        m_endEditHandler();
    }
}

} // namespace velmora
