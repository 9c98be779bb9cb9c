#include "widgets/fields/KXTextField.h"

#include "widgets/fields/FieldTextLayout.h"
#include "widgets/fields/TextFieldFilter.h"

#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <cmath>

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

void KXTextField::setLineFeed(bool lineFeed) {
    if (m_lineFeed == lineFeed) {
        return;
    }
    m_lineFeed = lineFeed;
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(lineFeed);
    setSizePolicy(policy);
    updateGeometry();
    update();
}

bool KXTextField::drawsWrapped() const {
    return m_lineFeed && echoMode() == QLineEdit::Normal && !text().isEmpty() &&
           (isReadOnly() || !hasFocus());
}

QRect KXTextField::textArea(const QRect &bounds) const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    option.rect = bounds;
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
}

bool KXTextField::hasHeightForWidth() const {
    return m_lineFeed;
}

int KXTextField::heightForWidth(int width) const {
    if (!m_lineFeed) {
        return QLineEdit::heightForWidth(width);
    }
    const QRect area = textArea(QRect(0, 0, width, sizeHint().height()));
    QTextLayout laid(text(), font());
    const double height = layOutFieldText(laid, true, area.width());
    // The frame and margins around the lines, as a one-line field has them around its one line.
    const int around = sizeHint().height() - QFontMetrics(font()).height();
    return std::max(sizeHint().height(), static_cast<int>(std::ceil(height)) + around);
}

void KXTextField::paintEvent(QPaintEvent *event) {
    if (!drawsWrapped()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    const QRect area = textArea(rect());
    QTextLayout laid(text(), font());
    QTextOption placement;
    placement.setAlignment(QStyle::visualAlignment(layoutDirection(), alignment()) &
                           Qt::AlignHorizontal_Mask);
    laid.setTextOption(placement);
    const double height = layOutFieldText(laid, true, area.width());
    // Centred in the height while the lines fit, else from the top, cut off at the bottom.
    const double top = area.top() + std::max(0.0, (area.height() - height) * 0.5);
    painter.setClipRect(area);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    laid.draw(&painter, QPointF(area.left(), top));
}

void KXTextField::focusOutEvent(QFocusEvent *event) {
    QLineEdit::focusOutEvent(event);
    if (m_lineFeed) {
        update();
    }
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
