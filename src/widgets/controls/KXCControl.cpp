#include "widgets/controls/KXCControl.h"

#include "widgets/access/AccessibleControl.h"
#include "widgets/controls/KXControl.h"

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

bool KXCControl::firesOnRelease(QPointF) const {
    return true;
}

bool KXControl::firesOnRelease(QPointF position) const {
    // Half-open, as pixels are: a release on the column just past the right edge is outside.
    return position.x() >= 0 && position.y() >= 0 && position.x() < width() && position.y() < height();
}

} // namespace velmora
