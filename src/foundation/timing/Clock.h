#pragma once

#include "foundation/timing/ScheduledCall.h"

#include <QObject>
#include <QtGlobal>

#include <functional>

namespace velmora {

/// Time and delayed calls. The program uses Clock::system(); a test hands a ManualClock to what it tests and
/// moves time itself, so nothing has to sleep.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds on a steady clock (it does not jump with the wall clock).
    [[nodiscard]] virtual qint64 now() const = 0;

    /// Runs `call` on `context`'s thread once `delayMs` have passed (a negative delay counts as 0). It does
    /// not run when `context` is destroyed first or the result is cancelled. A null context schedules
    /// nothing. Safe to call from any thread.
    virtual ScheduledCall callAfter(qint64 delayMs, const QObject *context, std::function<void()> call) = 0;

    /// The clock of the running program: QTimer on the context's event loop.
    static Clock &system();

    /// Seconds, as the timing helpers take them, to whole milliseconds (negative and NaN give 0).
    [[nodiscard]] static qint64 toMilliseconds(double seconds);
};

} // namespace velmora
