#pragma once

#include "platform/input/InputEvent.h"
#include "platform/input/MonitorToken.h"

#include <QObject>

namespace velmora {

class EventMonitor;

/// The hidden switch of the log: while its key monitors are installed, Shift-Control-Option-Command-P turns
/// KX_LOG_RELEASE over and the same chord with M turns KX_LOG_MORE over, in Velmora's windows and in other
/// programs alike. Nothing in the program installs them, so logging stays off. The keys are never logged.
class KXLogMonitor : public QObject {
    Q_OBJECT
public:
    /// The one instance, made on first use on the main thread, over the shared event monitor.
    static KXLogMonitor &shared();
    /// An instance over other event monitors, for tests.
    explicit KXLogMonitor(EventMonitor &monitors, QObject *parent = nullptr);

    /// Installs the local and the global key monitor where they are not installed, and on every call
    /// schedules their removal 30 s later.
    void addKeyMonitor();
    /// Removes both monitors; the switches keep their values.
    void removeKeyMonitor();
    [[nodiscard]] MonitorToken localMonitor() const { return m_localMonitor; }
    [[nodiscard]] MonitorToken globalMonitor() const { return m_globalMonitor; }

    /// The test both monitors apply to a key-down or modifier change: virtual key P or M with Shift,
    /// Control, Option and Command held (other modifiers do not matter).
    static void handleKey(const InputEvent &event);

private:
    EventMonitor &m_monitors;
    MonitorToken m_localMonitor;
    MonitorToken m_globalMonitor;
};

} // namespace velmora
