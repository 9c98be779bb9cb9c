#pragma once

#include "platform/input/InputEvent.h"

#include <QObject>

#include <optional>

class QKeyEvent;
class QMouseEvent;

namespace velmora {

class EventMonitor;

/// The application event filter behind local monitors: turns the key and mouse-down events that reach this
/// program's windows into InputEvents, and swallows those that a monitor swallows.
///
/// Qt shows one key press to the filter several times (as a shortcut check, at the window, at the widget and
/// its parents); the first sight decides, and the later ones get the same answer.
class LocalInputFilter : public QObject {
    Q_OBJECT
public:
    explicit LocalInputFilter(EventMonitor &monitor);
    ~LocalInputFilter() override;

    /// The event as monitors see it; absent for events they never see.
    [[nodiscard]] static std::optional<InputEvent> fromKeyEvent(const QKeyEvent &event, bool press);
    [[nodiscard]] static std::optional<InputEvent> fromMouseEvent(const QMouseEvent &event);
    /// An open menu, pop-up list, popover or file dialog of ours has the keyboard: its arrows, Return and
    /// Esc are its own, and no monitor sees them.
    [[nodiscard]] static bool keysBelongToAPopup();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Sight {
        EventType type;
        quint64 time;
        quint32 native;
        int code;
        QPoint where;
        bool repeat;
        friend bool operator==(const Sight &, const Sight &) = default;
    };

    EventMonitor &m_monitor;
    std::optional<Sight> m_last;
    bool m_lastSwallowed = false;
};

} // namespace velmora
