#include "widgets/controls/KXCControl.h"

#include "widgets/access/AccessibleControl.h"
#include "widgets/controls/KXControl.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace velmora {

KXCControl::KXCControl(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // A screen reader sees a button whose press is a click; a subclass that is a tab or a row says so.
    setAccessibleTraits(this, {QAccessible::Button, [this] { Q_EMIT clicked(); }, {}});
}

void KXCControl::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    // Taken here, so that a window that moves by its background does not start moving.
    event->accept();
}

void KXCControl::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    if (firesOnRelease(event->position())) {
        Q_EMIT clicked();
    }
}

void KXCControl::keyPressEvent(QKeyEvent *event) {
    // As on any button: a keyboard user acts on the control that has the focus.
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && !event->isAutoRepeat() &&
        (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        Q_EMIT clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool KXCControl::firesOnRelease(QPointF) const {
    return true;
}

bool KXControl::firesOnRelease(QPointF position) const {
    // Half-open, as pixels are: a release on the column just past the right edge is outside.
    return position.x() >= 0 && position.y() >= 0 && position.x() < width() && position.y() < height();
}

} // namespace velmora
