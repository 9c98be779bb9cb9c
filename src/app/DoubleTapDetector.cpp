#include "app/DoubleTapDetector.h"

#include "platform/input/ModifierFlags.h"

namespace velmora {

namespace {
/// A press this soon after letting go is a bounce of the key, not a second tap.
constexpr double kBounce = 0.06;
constexpr double kWindow = 0.5;
} // namespace

bool DoubleTapDetector::flagsChanged(quint64 flags, double time, quint64 doubleFlags) {
    if (ShortcutFlags::of(flags & 0xFFFFFFFF) == 0) {
        m_lastUpTime = time;
        return false;
    }
    if (!ShortcutFlags::isModifierCombination(m_lastFlags)) {
        m_lastFlags = flags;
        m_flagsTime = time;
        return false;
    }
    if (time - m_lastUpTime < kBounce) {
        m_lastFlags = 0;
        m_flagsTime = 0;
        m_lastUpTime = 0;
        return false;
    }
    const double sinceFirst = time - m_flagsTime;
    if (sinceFirst > 0 && sinceFirst < kWindow) {
        const bool fires =
            ShortcutFlags::equal(flags, m_lastFlags) && ShortcutFlags::equal(doubleFlags, m_lastFlags);
        m_lastFlags = 0;
        m_flagsTime = 0;
        return fires;
    }
    m_lastFlags = flags;
    m_flagsTime = time;
    return false;
}

void DoubleTapDetector::keyEvent() {
    m_lastFlags = 0;
    m_flagsTime = 0;
}

} // namespace velmora
