#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QResizeEvent>
#include <QWidget>

namespace velmora {

/// A view laid out by frames in code: layout() places the subviews, and runs whenever the view's size
/// changes, when it is first shown, and once after setNeedsLayout(), however often that was called in
/// between. A layout that places nothing new moves nothing, so extra passes cost little.
template <class Base> class FrameLayout : public Base {
public:
    using Base::Base;

    /// Asks for one layout pass on the next turn of the event loop.
    void setNeedsLayout() {
        if (!m_pending) {
            m_pending = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
        }
    }
    /// Runs a pending pass now (also one that was not asked for), so a caller can read the frames at once.
    void layoutSubtreeIfNeeded() {
        m_pending = false;
        layout();
    }

protected:
    /// Places the subviews from the view's current size.
    virtual void layout() {}

    bool event(QEvent *event) override {
        if (event->type() == QEvent::LayoutRequest) {
            m_pending = false;
            layout();
        } else if (event->type() == QEvent::Show) {
            layout();
        }
        return Base::event(event);
    }
    void resizeEvent(QResizeEvent *event) override {
        Base::resizeEvent(event);
        layout();
    }

private:
    bool m_pending = false;
};

} // namespace velmora
