#pragma once

#include "foundation/timing/Clock.h"

#include <QElapsedTimer>

namespace velmora {

/// Real time: calls are single-shot QTimers on the context's thread, precise to the millisecond.
class SystemClock : public Clock {
public:
    SystemClock();

    [[nodiscard]] qint64 now() const override;
    ScheduledCall callAfter(qint64 delayMs, const QObject *context, std::function<void()> call) override;

private:
    QElapsedTimer m_started;
};

} // namespace velmora
