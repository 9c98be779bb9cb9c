#pragma once

#include "foundation/timing/Clock.h"

#include <QPointer>

#include <map>

namespace velmora {

/// A clock that moves only when told to, for tests: time starts at 0, and advance() runs what falls due.
/// Calls run on the thread that advances the clock.
class ManualClock : public Clock {
public:
    ManualClock() = default;
    ~ManualClock() override;
    ManualClock(const ManualClock &) = delete;
    ManualClock &operator=(const ManualClock &) = delete;

    [[nodiscard]] qint64 now() const override { return m_now; }
    ScheduledCall callAfter(qint64 delayMs, const QObject *context, std::function<void()> call) override;

    /// Moves time on by `ms`, running every call that falls due on the way in time order (calls due at the
    /// same moment in the order they were made), including calls made meanwhile.
    void advance(qint64 ms);

    /// Calls that can still run.
    [[nodiscard]] int pendingCount() const;

private:
    struct Item {
        QPointer<QObject> context;
        std::shared_ptr<ScheduledCall::State> state;
        std::function<void()> call;
    };
    qint64 m_now = 0;
    quint64 m_made = 0;
    // Keyed by (due time, order made).
    std::map<std::pair<qint64, quint64>, Item> m_items;
};

} // namespace velmora
