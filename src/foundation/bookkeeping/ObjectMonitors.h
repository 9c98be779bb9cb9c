#pragma once

#include "platform/input/EventMonitor.h"

#include <QList>
#include <QObject>

#include <optional>

namespace velmora {

/// The event monitors an object holds, in the order it listed them. Every listed monitor ends when the object
/// is destroyed, and with removeAllMonitors(). Main thread only.

/// Makes a global monitor owned by `self` and lists it; the null token when none could be made.
MonitorToken addGlobalEventMonitor(QObject *self, EventMask mask, EventMonitor::GlobalHandler handler);
/// Makes a local monitor owned by `self` and lists it.
MonitorToken addLocalEventMonitor(QObject *self, EventMask mask, EventMonitor::LocalHandler handler);
/// Both at once: a global monitor that calls `handler` (its answer is dropped), then a local one; lists both,
/// global first, and answers them in that order.
QList<MonitorToken> addEventMonitor(QObject *self, EventMask mask, const EventMonitor::LocalHandler &handler);

/// Lists a monitor made elsewhere, so that it ends with `self` too; a null token is ignored.
void addMonitor(QObject *self, MonitorToken token);
void addMonitors(QObject *self, const QList<MonitorToken> &tokens);
/// Ends the monitor and takes it off the list; a null token is ignored.
void removeMonitor(QObject *self, MonitorToken token);
/// Ends every listed monitor, in list order, and empties the list; a second call ends nothing.
void removeAllMonitors(QObject *self);

[[nodiscard]] QList<MonitorToken> monitorsOf(const QObject *self);
/// The same, but none for an object that never listed a monitor (an emptied list is still a list).
[[nodiscard]] std::optional<QList<MonitorToken>> monitorListOf(const QObject *self);

} // namespace velmora
