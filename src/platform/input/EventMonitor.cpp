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

namespace {
constexpr qint64 kNoteLifeMs = 2000;
constexpr size_t kMostNotes = 128;
} // namespace

bool EventMonitor::consume(Road road, const Claim &claim) {
    const auto found = std::find_if(m_claims.begin(), m_claims.end(), [&](const Claim &earlier) {
        return earlier.road == road && earlier.type == claim.type && earlier.native == claim.native &&
               earlier.pressed == claim.pressed && earlier.time == claim.time;
    });
    if (found == m_claims.end()) {
        return false;
    }
    m_claims.erase(found);
    return true;
}

void EventMonitor::note(Claim claim) {
    m_claims.push_back(claim);
    while (m_claims.size() > kMostNotes || m_claims.front().time < claim.time - kNoteLifeMs) {
        m_claims.pop_front();
    }
}

void EventMonitor::takeRaw(const InputEvent &event, bool goesToUs) {
    const quint32 native =
        event.nativeKeycode != 0 ? event.nativeKeycode : static_cast<quint32>(event.button);
    // Notes are kept only while the other road is open, so that none waits in vain for its twin.
    if (native == 0 || m_filter == nullptr) {
        if (!goesToUs) {
            dispatchGlobal(event);
        }
        return;
    }
    const Claim claim{goesToUs ? Road::RawOurs : Road::RawGlobal, event.type, native, event.pressed,
                      qRound64(event.timestamp * 1000.0)};
    // Already seen by a window of ours: it was ours, whatever the focus says now.
    if (consume(Road::Local, claim)) {
        return;
    }
    note(claim);
    if (!goesToUs) {
        dispatchGlobal(event);
    }
}

bool EventMonitor::claimLocal(const InputEvent &event) {
    const quint32 native =
        event.nativeKeycode != 0 ? event.nativeKeycode : static_cast<quint32>(event.button);
    if (native != 0 && m_source != nullptr && m_source->isOpen()) {
        const Claim claim{Road::Local, event.type, native, event.pressed, qRound64(event.timestamp * 1000.0)};
        if (!consume(Road::RawOurs, claim)) {
            if (consume(Road::RawGlobal, claim)) {
                return false;
            }
            note(claim);
        }
    }
    return true;
}

bool EventMonitor::takeLocal(const InputEvent &event) {
    if (!claimLocal(event)) {
        return true; // the global monitors have had it
    }
    return dispatchLocal(event);
}

void EventMonitor::watchLocal(const InputEvent &event) {
    if (claimLocal(event)) {
        dispatchGlobal(event);
    }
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
        m_source = new XInputSource(
            [this](const InputEvent &event, bool goesToUs) { takeRaw(event, goesToUs); }, this);
        m_canMonitorGlobally = m_source->isOpen();
    } else if (!wantGlobal && m_source != nullptr) {
        // A handler may be the one that removed the last monitor, while the source is reading.
        m_source->stop();
        m_source->deleteLater();
        m_source = nullptr;
        m_claims.clear();
    }
    if (wantLocal && m_filter == nullptr) {
        m_filter = new LocalInputFilter(*this);
    } else if (!wantLocal && m_filter != nullptr) {
        m_filter->deleteLater();
        m_filter = nullptr;
        m_claims.clear();
    }
}

} // namespace velmora
