#include "foundation/bookkeeping/ObjectMonitors.h"

#include "foundation/bookkeeping/ObjectSlots.h"

#include <memory>

namespace velmora {
namespace {

constexpr const char *kMonitors = "kx_monitorArray";

// Ends its monitors when it is released, which happens when its object is destroyed.
class MonitorList {
public:
    MonitorList() = default;
    MonitorList(const MonitorList &) = delete;
    MonitorList &operator=(const MonitorList &) = delete;
    ~MonitorList() { endAll(); }

    QList<MonitorToken> tokens;

    void endAll() {
        const QList<MonitorToken> ending = std::exchange(tokens, {});
        for (const MonitorToken token : ending) {
            EventMonitor::shared().removeMonitor(token);
        }
    }
};

using ListPtr = std::shared_ptr<MonitorList>;

MonitorList &listOf(QObject *self) {
    ListPtr &list = ObjectSlots::ensure<ListPtr>(self, kMonitors);
    if (!list) {
        list = std::make_shared<MonitorList>();
    }
    return *list;
}

} // namespace

MonitorToken addGlobalEventMonitor(QObject *self, EventMask mask, EventMonitor::GlobalHandler handler) {
    const MonitorToken token = EventMonitor::shared().addGlobalMonitor(mask, self, std::move(handler));
    addMonitor(self, token);
    return token;
}

MonitorToken addLocalEventMonitor(QObject *self, EventMask mask, EventMonitor::LocalHandler handler) {
    const MonitorToken token = EventMonitor::shared().addLocalMonitor(mask, self, std::move(handler));
    addMonitor(self, token);
    return token;
}

QList<MonitorToken> addEventMonitor(QObject *self, EventMask mask,
                                    const EventMonitor::LocalHandler &handler) {
    QList<MonitorToken> made;
    if (!handler) {
        return made;
    }
    const MonitorToken global =
        addGlobalEventMonitor(self, mask, [handler](const InputEvent &event) { (void)handler(event); });
    const MonitorToken local = addLocalEventMonitor(self, mask, handler);
    for (const MonitorToken token : {global, local}) {
        if (!token.isNull()) {
            made.append(token);
        }
    }
    return made;
}

void addMonitor(QObject *self, MonitorToken token) {
    if (self == nullptr || token.isNull()) {
        return;
    }
    MonitorList &list = listOf(self);
    if (!list.tokens.contains(token)) {
        list.tokens.append(token);
    }
}

void addMonitors(QObject *self, const QList<MonitorToken> &tokens) {
    for (const MonitorToken token : tokens) {
        addMonitor(self, token);
    }
}

void removeMonitor(QObject *self, MonitorToken token) {
    if (token.isNull()) {
        return;
    }
    if (ListPtr *list = ObjectSlots::get<ListPtr>(self, kMonitors); list != nullptr && *list) {
        (*list)->tokens.removeAll(token);
    }
    EventMonitor::shared().removeMonitor(token);
}

void removeAllMonitors(QObject *self) {
    if (ListPtr *list = ObjectSlots::get<ListPtr>(self, kMonitors); list != nullptr && *list) {
        // Held here: a monitor's end may lead to this object's slots being released.
        const ListPtr keep = *list;
        keep->endAll();
    }
}

QList<MonitorToken> monitorsOf(const QObject *self) {
    if (const ListPtr *list = ObjectSlots::get<ListPtr>(self, kMonitors); list != nullptr && *list) {
        return (*list)->tokens;
    }
    return {};
}

std::optional<QList<MonitorToken>> monitorListOf(const QObject *self) {
    if (const ListPtr *list = ObjectSlots::get<ListPtr>(self, kMonitors); list != nullptr && *list) {
        return (*list)->tokens;
    }
    return std::nullopt;
}

} // namespace velmora
