#include "reply/picker/KXTextInputField.h"

#include <QPalette>

namespace velmora {

KXTextInputField::KXTextInputField(QWidget *parent) : QLineEdit(parent) {
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // Transparent through its palette, not a style sheet: a style sheet fixes the widget's palette when it is
    // polished, so the text and hint kept the old colours after the desktop went from light to dark.
    QPalette clear = palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    setPalette(clear);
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
