#include "widgets/fields/KXTextField.h"

#include "widgets/fields/TextFieldFilter.h"

#include <QPointer>

namespace velmora {

KXTextField::KXTextField(QWidget *parent) : QLineEdit(parent) {
    // Only the user's edits: a text set in code sends no such signal.
    connect(this, &QLineEdit::textEdited, this, &KXTextField::edited);
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (m_end) {
            const TextHandler handler = m_end;
            handler(text());
        }
    });
}

void KXTextField::focusInEvent(QFocusEvent *event) {
    const QPointer<KXTextField> self(this);
    if (m_begin) {
        const BeginEditHandler handler = m_begin;
        handler();
    }
    if (self) {
        QLineEdit::focusInEvent(event);
    }
}

void KXTextField::edited() {
    if (m_pattern) {
        const QString now = text();
        if (const std::optional<QString> kept = filteredText(now, *m_pattern); kept && *kept != now) {
            // The caret stays after what the user typed, less what was taken out before it.
            const qsizetype removedBefore =
                cursorPosition() -
                filteredText(now.left(cursorPosition()), *m_pattern).value_or(QString()).size();
            const int caret = static_cast<int>(cursorPosition() - removedBefore);
            setText(*kept);
            setCursorPosition(caret);
        }
    }
    if (m_changed) {
        const TextHandler handler = m_changed;
        handler(text());
    }
}

} // namespace velmora
