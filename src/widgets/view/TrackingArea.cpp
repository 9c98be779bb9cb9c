#include "widgets/view/TrackingArea.h"

#include <QEvent>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QWidget>

namespace velmora {

TrackingArea::TrackingArea(QWidget *view, const QRectF &rect, TrackingOptions options)
    : QObject(view), m_view(view), m_rect(rect), m_options(options) {
    // Hover events arrive with and without a button down, and also when mouse tracking is off.
    view->setAttribute(Qt::WA_Hover);
    view->installEventFilter(this);
}

bool TrackingArea::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_view) {
        return false;
    }
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        track(static_cast<QHoverEvent *>(event)->position(), true);
        break;
    case QEvent::MouseMove:
        track(static_cast<QMouseEvent *>(event)->position(),
              m_view->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()));
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        track(m_view->mapFromGlobal(QCursor::pos()), false);
        break;
    default:
        break;
    }
    return false;
}

void TrackingArea::track(QPointF position, bool pointerOnView) {
    if (m_options.testFlag(TrackingOption::ActiveInKeyWindow) &&
        !m_options.testFlag(TrackingOption::ActiveAlways) && !m_view->isActiveWindow()) {
        return;
    }
    const QRectF area = m_options.testFlag(TrackingOption::InVisibleRect) ? QRectF(m_view->rect()) : m_rect;
    const bool inside = pointerOnView && area.contains(position);
    const bool reportEdges = m_options.testFlag(TrackingOption::MouseEnteredAndExited);
    if (inside != m_inside) {
        m_inside = inside;
        if (reportEdges) {
            if (inside) {
                Q_EMIT mouseEntered(position);
            } else {
                Q_EMIT mouseExited(position);
            }
        }
    } else if (inside && m_options.testFlag(TrackingOption::MouseMoved)) {
        Q_EMIT mouseMoved(position);
    }
}

} // namespace velmora
