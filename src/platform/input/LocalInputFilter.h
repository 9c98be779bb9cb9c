#pragma once

#include "platform/input/InputEvent.h"

#include <QObject>

#include <deque>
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
///
/// Under a screen reader Qt's accessibility bridge holds back each key press and release, asks the bus about
/// it and then sends the window a copy (not spontaneous, without a time stamp). A copy of a key that was
/// already judged gets that answer and is not shown to the monitors again.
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

    /// A judged key whose copies may still come.
    struct Held {
        bool press;
        quint32 native;
        int code;
        bool swallowed;
        qint64 when;
    };

    /// The answer for a copy of a judged key, taken from those held; absent when there is none.
    std::optional<bool> answerForCopy(QObject *watched, const QKeyEvent &key, bool press);
    void hold(const QKeyEvent &key, bool press, bool swallowed);

    EventMonitor &m_monitor;
    std::optional<Sight> m_last;
    bool m_lastSwallowed = false;
    std::deque<Held> m_held;
    /// The copy being delivered: its ShortcutOverride and its sights at the widgets come after the window's.
    std::optional<Held> m_copy;
    struct KeyMoment {
        quint32 native;
        quint64 time;
        friend bool operator==(const KeyMoment &, const KeyMoment &) = default;
    };
    /// The latest let-go of a key, for the press of the same moment that a held key repeats with.
    std::optional<KeyMoment> m_lastLetGo;
    /// The latest time stamp of an event from the server, for copies that come without one.
    quint64 m_lastTime = 0;
};

} // namespace velmora
