#include "foundation/log/KXLogMonitor.h"

#include "foundation/log/KXLog.h"
#include "platform/input/EventMonitor.h"

#include <QTimer>

namespace velmora {

namespace {
constexpr int kRemoveAfterMs = 30 * 1000;
// Shift, Control, Option and Command.
constexpr quint64 kChord = 0x1E0000;
constexpr EventMask kKeyEvents = EventMaskBits::KeyDown | EventMaskBits::FlagsChanged;

void flip(std::atomic<bool> &flag) {
    flag.store(!flag.load(std::memory_order_relaxed), std::memory_order_relaxed);
}
} // namespace

KXLogMonitor &KXLogMonitor::shared() {
    static KXLogMonitor *instance =
        new KXLogMonitor(EventMonitor::shared()); // lives for the rest of the process
    return *instance;
}

KXLogMonitor::KXLogMonitor(EventMonitor &monitors, QObject *parent) : QObject(parent), m_monitors(monitors) {}

void KXLogMonitor::handleKey(const InputEvent &event) {
    if ((event.modifierFlags & kChord) != kChord) {
        return;
    }
    if (event.keyCode == VirtualKey::P) {
        flip(KX_LOG_RELEASE);
    }
    if (event.keyCode == VirtualKey::M) {
        flip(KX_LOG_MORE);
    }
}

void KXLogMonitor::addKeyMonitor() {
    if (!m_monitors.isActive(m_localMonitor)) {
        m_localMonitor = m_monitors.addLocalMonitor(kKeyEvents, this, [](const InputEvent &event) {
            handleKey(event);
            return true; // every event goes on unchanged
        });
    }
    if (!m_monitors.isActive(m_globalMonitor)) {
        m_globalMonitor = m_monitors.addGlobalMonitor(kKeyEvents, this, &KXLogMonitor::handleKey);
    }
    QTimer::singleShot(kRemoveAfterMs, this, [this] { removeKeyMonitor(); });
}

void KXLogMonitor::removeKeyMonitor() {
    m_monitors.removeMonitor(std::exchange(m_localMonitor, MonitorToken()));
    m_monitors.removeMonitor(std::exchange(m_globalMonitor, MonitorToken()));
}

} // namespace velmora
