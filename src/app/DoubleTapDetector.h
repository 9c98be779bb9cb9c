#pragma once

#include <QtGlobal>

namespace velmora {

/// Tells a double tap of a modifier key from the stream of modifier changes: press, let go of every modifier,
/// press the same again at least 0.06 s after letting go and less than 0.5 s after the first press, with no
/// key typed in between. Adding a second modifier within the half second clears it instead. Times are
/// seconds of the event clock.
class DoubleTapDetector {
public:
    /// A change of the modifiers held to `flags` at `time`; true when it completes a double tap of
    /// `doubleFlags` (0 never does).
    bool flagsChanged(quint64 flags, double time, quint64 doubleFlags);
    /// A key went down or up: any tap in progress is over.
    void keyEvent();

    /// The modifier word of a first tap (0: none), its time, and the last time no modifier was held.
    [[nodiscard]] quint64 lastFlags() const { return m_lastFlags; }
    [[nodiscard]] double flagsTime() const { return m_flagsTime; }
    [[nodiscard]] double lastUpTime() const { return m_lastUpTime; }

private:
    quint64 m_lastFlags = 0;
    double m_flagsTime = 0;
    double m_lastUpTime = 0;
};

} // namespace velmora
