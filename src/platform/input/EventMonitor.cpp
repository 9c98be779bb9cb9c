#include "platform/input/EventMonitor.h"

#include "platform/input/LocalInputFilter.h"
#include "platform/input/XInputSource.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora {

EventMonitor &EventMonitor::shared() {
    static auto *monitor = new EventMonitor(QCoreApplication::instance());
    return *monitor;
}

EventMonitor::EventMonitor(QObject *parent) : QObject(parent) {}

EventMonitor::~EventMonitor() {
    for (const auto &monitor : m_monitors) {
        monitor->alive = false;
        disconnect(monitor->ownerGone);
    }
    delete m_filter;
}

MonitorToken EventMonitor::addGlobalMonitor(EventMask mask, QObject *owner, GlobalHandler handler) {
    if (owner == nullptr || !handler || mask == 0) {
        return {};
    }
    auto monitor = std::make_shared<Monitor>();
    monitor->global = true;
    monitor->mask = mask;
    monitor->owner = owner;
    monitor->watch = std::make_shared<const GlobalHandler>(std::move(handler));
    return add(std::move(monitor));
}

MonitorToken EventMonitor::addLocalMonitor(EventMask mask, QObject *owner, LocalHandler handler) {
    if (owner == nullptr || !handler || mask == 0) {
        return {};
    }
    auto monitor = std::make_shared<Monitor>();
    monitor->mask = mask;
    monitor->owner = owner;
    monitor->filter = std::make_shared<const LocalHandler>(std::move(handler));
    return add(std::move(monitor));
}

MonitorToken EventMonitor::add(std::shared_ptr<Monitor> monitor) {
    const MonitorToken token(++m_lastId);
    monitor->token = token;
    monitor->ownerGone =
        connect(monitor->owner, &QObject::destroyed, this, [this, token] { removeMonitor(token); });
    m_monitors.push_back(std::move(monitor));
    updateSources();
    return token;
}

void EventMonitor::removeMonitor(MonitorToken token) {
    const auto found = std::find_if(m_monitors.begin(), m_monitors.end(),
                                    [token](const auto &monitor) { return monitor->token == token; });
    if (token.isNull() || found == m_monitors.end()) {
        return;
    }
    (*found)->alive = false;
    disconnect((*found)->ownerGone);
    m_monitors.erase(found);
    updateSources();
}

bool EventMonitor::isActive(MonitorToken token) const {
    return std::any_of(m_monitors.begin(), m_monitors.end(),
                       [token](const auto &monitor) { return monitor->token == token; });
}

int EventMonitor::count() const {
    return static_cast<int>(m_monitors.size());
}

bool EventMonitor::canMonitorGlobally() {
    if (m_source != nullptr) {
        return m_source->isOpen();
    }
    if (!m_canMonitorGlobally) {
        m_canMonitorGlobally = XInputSource::isAvailable();
    }
    return *m_canMonitorGlobally;
}

bool EventMonitor::dispatchLocal(const InputEvent &event) {
    for (const auto &monitor : matching(false, event)) {
        if (!monitor->alive) {
            continue;
        }
        const std::shared_ptr<const LocalHandler> filter = monitor->filter;
        if (!(*filter)(event)) {
            return false;
        }
    }
    return true;
}

void EventMonitor::dispatchGlobal(const InputEvent &event) {
    for (const auto &monitor : matching(true, event)) {
        if (!monitor->alive) {
            continue;
        }
        const std::shared_ptr<const GlobalHandler> watch = monitor->watch;
        (*watch)(event);
    }
}

std::vector<std::shared_ptr<EventMonitor::Monitor>> EventMonitor::matching(bool global,
                                                                           const InputEvent &event) const {
    std::vector<std::shared_ptr<Monitor>> found;
    for (auto it = m_monitors.rbegin(); it != m_monitors.rend(); ++it) {
        if ((*it)->global == global && maskTakes((*it)->mask, event)) {
            found.push_back(*it);
        }
    }
    return found;
}

void EventMonitor::updateSources() {
    const bool wantGlobal = std::any_of(m_monitors.begin(), m_monitors.end(),
                                        [](const auto &monitor) { return monitor->global; });
    const bool wantLocal = std::any_of(m_monitors.begin(), m_monitors.end(),
                                       [](const auto &monitor) { return !monitor->global; });
    if (wantGlobal && m_source == nullptr) {
        m_source = new XInputSource([this](const InputEvent &event) { dispatchGlobal(event); }, this);
        m_canMonitorGlobally = m_source->isOpen();
    } else if (!wantGlobal && m_source != nullptr) {
        // A handler may be the one that removed the last monitor, while the source is reading.
        m_source->stop();
        m_source->deleteLater();
        m_source = nullptr;
    }
    if (wantLocal && m_filter == nullptr) {
        m_filter = new LocalInputFilter(*this);
    } else if (!wantLocal && m_filter != nullptr) {
        m_filter->deleteLater();
        m_filter = nullptr;
    }
}

} // namespace velmora
