#pragma once

#include "foundation/timing/ScheduledCall.h"

#include <QObject>

#include <functional>

namespace velmora {

/// Runs `block` on `context`'s thread `delay` seconds from now, unless `context` is destroyed first.
ScheduledCall KXDispatchAfter(const QObject *context, double delay, std::function<void()> block);

} // namespace velmora
