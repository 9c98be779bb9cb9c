#include "foundation/timing/KXDispatchAfter.h"

#include "foundation/timing/Clock.h"

namespace velmora {

ScheduledCall KXDispatchAfter(const QObject *context, double delay, std::function<void()> block) {
    return Clock::system().callAfter(Clock::toMilliseconds(delay), context, std::move(block));
}

} // namespace velmora
