#include "reply/picker/KXTextInputField.h"

#include <QFocusEvent>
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
    // The keyboard's arrival by Tab or by a chord selects the text, as always, but only once the focus has
    // been told: Qt tells a screen reader of the focus after the selection, and a reader that hears of the
    // caret first reads the line ("blank") and never the field's name.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
        reason != Qt::ShortcutFocusReason) {
        QLineEdit::focusInEvent(event);
        return;
    }
    QFocusEvent unselected(event->type(), Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&unselected);
    const QString arrived = text();
    QMetaObject::invokeMethod(
        this,
        [this, arrived] {
            // Not over what was typed meanwhile.
            if (hasFocus() && text() == arrived && !hasSelectedText()) {
                selectAll();
            }
        },
        Qt::QueuedConnection);
}

void KXTextInputField::focusOutEvent(QFocusEvent *event) {
    QLineEdit::focusOutEvent(event);
    if (m_endEditHandler) {
        m_endEditHandler();
    }
}

} // namespace velmora
