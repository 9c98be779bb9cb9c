#pragma once

#include "foundation/timing/Clock.h"

#include <QObject>
#include <QVariant>

#include <functional>
#include <memory>

namespace velmora {

class NotificationCenter;

/// A timer that belongs to its owner without keeping it alive: it is a child of the owner and ends with it,
/// so its handler never runs for a gone owner. After the machine wakes it counts its interval afresh from 2 s
/// after the wake, rather than firing at once for the time spent asleep.
///
/// Made unscheduled; schedule() starts it. A one-shot timer ends after its firing. Hold it in a QPointer: it
/// deletes itself once it is invalidated. The handler may invalidate the timer or destroy the owner.
class WeakTimer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(WeakTimer &)>;

    /// How long after a wake the timer is re-armed.
    static constexpr qint64 kWakeDelayMs = 2000;
    /// The line logged when a timer ends: the kit's factories keep the first, the dispatch helpers the
    /// second.
    static constexpr const char *kKitEndLine = "timer dealloc";
    static constexpr const char *kAsyncEndLine = "timer deinit";

    /// `owner` must not be null. The clock and the centre that posts the did-wake notification may be handed
    /// in.
    WeakTimer(double interval, QObject *owner, bool repeats, Handler handler, QVariant userInfo = {},
              Clock &clock = Clock::system(), NotificationCenter *wakeCentre = nullptr);
    ~WeakTimer() override;

    /// A timer on the program's clock and centre; null when there is no owner.
    [[nodiscard]] static WeakTimer *create(double interval, QObject *owner, bool repeats, Handler handler,
                                           const QVariant &userInfo = {});

    /// Starts the countdown of the first interval. Does nothing when already started or invalidated.
    void schedule();
    /// Stops the timer for good; it is deleted once control returns to the event loop.
    void invalidate();
    /// Runs the handler now; a repeating timer keeps its schedule, a one-shot timer ends.
    void fire();
    /// Moves the next firing to `seconds` from now (a started, valid timer only).
    void setFireDate(double secondsFromNow);

    [[nodiscard]] bool isValid() const { return m_valid; }
    [[nodiscard]] bool isScheduled() const { return m_scheduled; }
    [[nodiscard]] bool repeats() const { return m_repeats; }
    /// The interval it was made with, in seconds.
    [[nodiscard]] double interval() const { return m_interval; }
    [[nodiscard]] QVariant userInfo() const { return m_userInfo; }
    [[nodiscard]] QObject *owner() const { return parent(); }
    /// When the next firing is due, on the timer's clock; absent when none is pending.
    [[nodiscard]] std::optional<qint64> nextFire() const;
    /// Which line the timer logs when it ends (kKitEndLine unless set); `line` must outlive the timer.
    void setEndLine(const char *line) { m_endLine = line; }

private:
    void arm(qint64 delayMs);
    void tick();
    void woke();

    Clock &m_clock;
    NotificationCenter *m_wakeCentre;
    std::shared_ptr<const Handler> m_handler;
    QVariant m_userInfo;
    double m_interval;
    qint64 m_intervalMs;
    bool m_repeats;
    bool m_valid = true;
    bool m_scheduled = false;
    qint64 m_due = 0;
    const char *m_endLine = kKitEndLine;
    ScheduledCall m_pending;
    ScheduledCall m_rearm;
};

} // namespace velmora
