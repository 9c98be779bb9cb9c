#pragma once

#include "platform/input/InputEvent.h"
#include "platform/input/MonitorToken.h"

#include <QObject>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace velmora {

class LocalInputFilter;
class XInputSource;

/// Watches keyboard and mouse input for the program.
///
/// - A global monitor sees what goes to other programs: raw XInput 2 events read from a connection of its own
///   (input that a program injects through XTEST counts). It can only watch.
/// - A local monitor sees what goes to this program's windows, through one application event filter, newest
///   monitor first; it answers false to swallow the event, and then older monitors and the window never see
///   it. The keys of an open menu, pop-up list or file dialog are its own: local monitors do not see them,
///   and global monitors watch them.
/// - An event reaches one of the two kinds, never both.
///
/// A monitor ends with its owner, or with removeMonitor(). A handler may remove any monitor, add new ones
/// (they see the next event), or destroy its owner while it runs. Nothing of what the monitors see is logged.
class EventMonitor : public QObject {
    Q_OBJECT
public:
    using GlobalHandler = std::function<void(const InputEvent &)>;
    /// Answers true to let the event through, false to swallow it.
    using LocalHandler = std::function<bool(const InputEvent &)>;

    static EventMonitor &shared();

    explicit EventMonitor(QObject *parent = nullptr);
    ~EventMonitor() override;

    /// A null owner or handler, or an empty mask, makes no monitor and answers the null token.
    MonitorToken addGlobalMonitor(EventMask mask, QObject *owner, GlobalHandler handler);
    MonitorToken addLocalMonitor(EventMask mask, QObject *owner, LocalHandler handler);
    /// Ends the monitor; a null or ended token is ignored.
    void removeMonitor(MonitorToken token);

    [[nodiscard]] bool isActive(MonitorToken token) const;
    /// The monitors that have not ended.
    [[nodiscard]] int count() const;

    /// True when raw input can be read: an X server with XInput 2.1 or later. Global monitors made without it
    /// are kept but never called.
    [[nodiscard]] bool canMonitorGlobally();

    /// Hands an event straight to the local monitors that take it, newest first; false when one swallowed it.
    /// For events that the program makes itself, and for tests.
    bool dispatchLocal(const InputEvent &event);
    /// Hands an event straight to every global monitor that takes it, newest first.
    void dispatchGlobal(const InputEvent &event);

    // The two roads in. Whether a raw event goes to this program is decided as it is read, a moment after it
    // happened; so each event that the X server sent is noted on both roads, and once it has gone one way it
    // is not let go the other way too. Events that a program made (no X keycode or button) are not noted.

    /// A raw event of the display, and whether it goes to one of our windows.
    void takeRaw(const InputEvent &event, bool goesToUs);
    /// An event that reached one of our windows; false when a monitor swallowed it.
    bool takeLocal(const InputEvent &event);
    /// A key that reached an open menu, pop-up list or dialog of ours, which keeps it: the global monitors
    /// watch it as they watch other programs' keys, and no local monitor sees it.
    void watchLocal(const InputEvent &event);

private:
    struct Monitor {
        MonitorToken token;
        bool global = false;
        EventMask mask = 0;
        QObject *owner = nullptr;
        std::shared_ptr<const GlobalHandler> watch;
        std::shared_ptr<const LocalHandler> filter;
        QMetaObject::Connection ownerGone;
        bool alive = true;
    };

    MonitorToken add(std::shared_ptr<Monitor> monitor);
    void updateSources();
    [[nodiscard]] std::vector<std::shared_ptr<Monitor>> matching(bool global, const InputEvent &event) const;

    enum class Road { RawGlobal, RawOurs, Local };
    struct Claim {
        Road road;
        EventType type;
        quint32 native;
        bool pressed;
        qint64 time;
    };

    /// Notes an event of one of our windows; false when the global monitors have had it already.
    bool claimLocal(const InputEvent &event);
    /// Takes the oldest note of the same event on `road`; false when there is none.
    bool consume(Road road, const Claim &claim);
    void note(Claim claim);

    std::vector<std::shared_ptr<Monitor>> m_monitors;
    std::deque<Claim> m_claims;
    quint64 m_lastId = 0;
    XInputSource *m_source = nullptr;
    LocalInputFilter *m_filter = nullptr;
    std::optional<bool> m_canMonitorGlobally;
};

} // namespace velmora
