#pragma once

#include "foundation/bookkeeping/ObjectMonitors.h"

#include <optional>

namespace velmora {

// The account side's names for the event monitors an object keeps. They are the kit's list (see
// ObjectMonitors.h): every monitor listed here also ends with the object, and with the kit's remove-all. A
// token is listed once, however often it is kept.

// addGlobalEventMonitor and addLocalEventMonitor are the same operations under the same names.

/// A global monitor that calls the handler (its answer is dropped), then a local one; both are listed.
inline void addEventMonitors(QObject *self, EventMask mask, const EventMonitor::LocalHandler &handler) {
    (void)addEventMonitor(self, mask, handler);
}
/// Lists a monitor made elsewhere; a null token is ignored.
inline void keepEventMonitor(QObject *self, MonitorToken token) {
    addMonitor(self, token);
}
/// Ends the monitor, listed or not, and takes it off the list.
inline void removeEventMonitor(QObject *self, MonitorToken token) {
    removeMonitor(self, token);
}
inline void removeAllEventMonitors(QObject *self) {
    removeAllMonitors(self);
}
/// The listed monitors in order; none for an object that never kept one.
[[nodiscard]] inline std::optional<QList<MonitorToken>> eventMonitors(const QObject *self) {
    return monitorListOf(self);
}

} // namespace velmora
