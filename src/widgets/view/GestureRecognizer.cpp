#include "widgets/view/GestureRecognizer.h"

#include <QMouseEvent>
#include <QWidget>

#include <cmath>

namespace velmora {

GestureRecognizer::GestureRecognizer(QWidget *view, Kind kind, ShouldBegin shouldBegin)
    : QObject(view), m_view(view), m_kind(kind), m_shouldBegin(std::move(shouldBegin)) {
    m_hold.setSingleShot(true);
    m_hold.setInterval(500);
    connect(&m_hold, &QTimer::timeout, this, [this] {
        if (m_tracking && begin()) {
            step(State::Began);
        }
    });
    view->installEventFilter(this);
}

bool GestureRecognizer::begin() {
    if (m_shouldBegin && !m_shouldBegin(*this)) {
        m_tracking = false;
        m_state = State::Failed;
        return false;
    }
    return true;
}

void GestureRecognizer::step(State state) {
    m_state = state;
    Q_EMIT action(this);
}

bool GestureRecognizer::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_view) {
        return false;
    }
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease) {
        return false;
    }
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (type == QEvent::MouseButtonPress) {
        if (mouse->button() != Qt::LeftButton) {
            return false;
        }
        m_tracking = true;
        m_state = State::Possible;
        m_start = m_location = mouse->position();
        if (m_kind == Kind::Press) {
            m_hold.start();
        }
        return true;
    }
    if (!m_tracking) {
        return false;
    }
    m_location = mouse->position();
    const bool wandered = std::hypot(translation().x(), translation().y()) > kAllowableMovement;
    // A step may end in a handler that deletes the widget, and this recogniser with it: nothing of this
    // object is touched after a step.
    if (type == QEvent::MouseMove) {
        switch (m_kind) {
        case Kind::Pan:
            if (m_state == State::Possible) {
                if (begin()) {
                    step(State::Began);
                }
            } else if (m_state == State::Began || m_state == State::Changed) {
                step(State::Changed);
            }
            break;
        case Kind::Press:
            if (m_state == State::Possible && wandered) {
                m_hold.stop();
                m_tracking = false;
                m_state = State::Failed;
            } else if (m_state == State::Began || m_state == State::Changed) {
                step(State::Changed);
            }
            break;
        case Kind::Click:
            if (wandered) {
                m_tracking = false;
                m_state = State::Failed;
            }
            break;
        }
        return true;
    }
    // The release.
    if (mouse->button() != Qt::LeftButton) {
        return true;
    }
    m_hold.stop();
    m_tracking = false;
    switch (m_kind) {
    case Kind::Click:
        if (begin()) {
            step(State::Ended);
        }
        break;
    case Kind::Pan:
    case Kind::Press:
        if (m_state == State::Began || m_state == State::Changed) {
            step(State::Ended);
        } else {
            m_state = State::Failed;
        }
        break;
    }
    return true;
}

} // namespace velmora
