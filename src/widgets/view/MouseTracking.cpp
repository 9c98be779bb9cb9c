#include "widgets/view/MouseTracking.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace velmora {

namespace {

const QString kTrackerName = QStringLiteral("velmoraMouseTracker");

/// Owns one view's tracking area and forwards what it reports.
class MouseTracker : public QObject {
public:
    MouseTracker(QWidget *view, MouseTrackingHandler handler, TrackingOptions options)
        : QObject(view), m_view(view), m_type(typeid(*view)),
          m_handler(std::make_shared<const MouseTrackingHandler>(std::move(handler))),
          m_area(new TrackingArea(view, QRectF(view->rect()), options)) {
        setObjectName(kTrackerName);
        connect(m_area, &TrackingArea::mouseEntered, this,
                [this](QPointF at) { forward(KXMouseTrackingPhase::entered, at); });
        connect(m_area, &TrackingArea::mouseMoved, this,
                [this](QPointF at) { forward(KXMouseTrackingPhase::moved, at); });
        connect(m_area, &TrackingArea::mouseExited, this, [this](QPointF at) {
            if (!std::exchange(m_cancelled, false)) {
                forward(KXMouseTrackingPhase::exited, at);
            }
        });
        view->installEventFilter(this);
    }

    ~MouseTracker() override { delete m_area.data(); }

    /// Ends the tracking: at once, or, while the handler runs, as soon as it has returned.
    void end() {
        setObjectName(QString());
        m_ended = true;
        if (m_area) {
            m_area->blockSignals(true);
        }
        if (m_forwarding > 0) {
            deleteLater();
        } else {
            delete this;
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == m_view && event->type() == QEvent::Hide && m_area && m_area->isInside()) {
            // The leave that follows belongs to the cancel.
            m_cancelled = true;
            forward(KXMouseTrackingPhase::cancelled, {});
        }
        return false;
    }

private:
    void forward(KXMouseTrackingPhase phase, QPointF at) {
        // A copy: the handler may stop the tracking, and this tracker with it.
        const std::shared_ptr<const MouseTrackingHandler> handler = m_handler;
        // A view that is being destroyed is no longer of its own type; a leave it still sends is not told.
        if (m_view && !m_ended && *handler && std::type_index(typeid(*m_view)) == m_type) {
            ++m_forwarding;
            const QPointer<MouseTracker> self(this);
            (*handler)(m_view, phase, at);
            if (self) {
                --m_forwarding;
            }
        }
    }

    QPointer<QWidget> m_view;
    std::type_index m_type;
    std::shared_ptr<const MouseTrackingHandler> m_handler;
    QPointer<TrackingArea> m_area;
    int m_forwarding = 0;
    bool m_ended = false;
    bool m_cancelled = false;
};

MouseTracker *trackerOf(const QWidget *view) {
    QObject *found =
        view != nullptr ? view->findChild<QObject *>(kTrackerName, Qt::FindDirectChildrenOnly) : nullptr;
    return static_cast<MouseTracker *>(found);
}

} // namespace

void trackMouse(QWidget *view, MouseTrackingHandler handler, TrackingOptions options) {
    if (view == nullptr) {
        return;
    }
    stopTrackingMouse(view);
    new MouseTracker(view, std::move(handler), options);
}

void stopTrackingMouse(QWidget *view) {
    if (MouseTracker *tracker = trackerOf(view)) {
        tracker->end();
    }
}

bool isTrackingMouse(const QWidget *view) {
    return trackerOf(view) != nullptr;
}

} // namespace velmora
