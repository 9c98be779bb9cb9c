#include "shortcut/ErrorToast.h"

#include <QToolTip>
#include <QWidget>

namespace velmora {

void showErrorToast(const QString &text, QWidget *anchor) {
    QWidget *window = anchor != nullptr ? anchor->window() : nullptr;
    const QRect area = window != nullptr ? window->frameGeometry() : QRect();
    // A tool tip treats its text as rich text when it looks like markup; escaped, it stays plain.
    QToolTip::showText(area.isValid() ? area.center() : QPoint(), text.toHtmlEscaped(), window, {}, 1000);
}

QString shownErrorToast() {
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace velmora
