#include "foundation/timing/WeakTimer.h"

#include "platform/notify/NotificationCenter.h"
#include "platform/notify/SleepWatcher.h"

#include <QLoggingCategory>
#include <QPointer>

namespace velmora {
namespace {
Q_LOGGING_CATEGORY(lcTimer, "velmora.timer", QtInfoMsg)
}

WeakTimer::WeakTimer(double interval, QObject *owner, bool repeats, Handler handler, QVariant userInfo,
                     Clock &clock, NotificationCenter *wakeCentre)
    : QObject(owner), m_clock(clock),
      m_wakeCentre(wakeCentre != nullptr ? wakeCentre : &NotificationCenter::workspace()),
      m_handler(std::make_shared<const Handler>(std::move(handler))), m_userInfo(std::move(userInfo)),
      m_interval(interval), m_intervalMs(Clock::toMilliseconds(interval)), m_repeats(repeats) {
    Q_ASSERT(owner != nullptr);
    m_wakeCentre->addObserver(this, kWorkspaceDidWakeNotification, [this](const Notification &) { woke(); });
}

WeakTimer::~WeakTimer() {
    m_pending.cancel();
    m_rearm.cancel();
    qCInfo(lcTimer).noquote() << m_endLine;
}

WeakTimer *WeakTimer::create(double interval, QObject *owner, bool repeats, Handler handler,
                             const QVariant &userInfo) {
    if (owner == nullptr) {
        return nullptr;
    }
    return new WeakTimer(interval, owner, repeats, std::move(handler), userInfo);
}

void WeakTimer::schedule() {
    if (!m_valid || m_scheduled) {
        return;
    }
    m_scheduled = true;
    arm(m_intervalMs);
}

void WeakTimer::invalidate() {
    if (!m_valid) {
        return;
    }
    m_valid = false;
    m_pending.cancel();
    m_rearm.cancel();
    m_wakeCentre->removeObserver(this);
    deleteLater();
}

void WeakTimer::fire() {
    if (!m_valid) {
        return;
    }
    const std::shared_ptr<const Handler> handler = m_handler;
    const QPointer<WeakTimer> alive(this);
    if (!m_repeats) {
        // A one-shot timer has done its work once the handler runs; it may not be re-armed from within.
        m_pending.cancel();
        if (*handler) {
            (*handler)(*this);
        }
        if (alive) {
            invalidate();
        }
        return;
    }
    if (*handler) {
        (*handler)(*this);
    }
}

void WeakTimer::setFireDate(double secondsFromNow) {
    if (m_valid && m_scheduled) {
        arm(Clock::toMilliseconds(secondsFromNow));
    }
}

std::optional<qint64> WeakTimer::nextFire() const {
    if (m_pending.isPending()) {
        return m_due;
    }
    return std::nullopt;
}

void WeakTimer::arm(qint64 delayMs) {
    m_pending.cancel();
    m_due = m_clock.now() + delayMs;
    m_pending = m_clock.callAfter(delayMs, this, [this] { tick(); });
}

void WeakTimer::tick() {
    if (!m_valid) {
        return;
    }
    if (m_repeats) {
        // Count from when the firing was due, so that a late event loop does not make the timer drift; after
        // a long stall, start afresh rather than firing the missed ones in a row.
        const qint64 now = m_clock.now();
        qint64 next = m_due + std::max<qint64>(m_intervalMs, 1);
        if (next <= now) {
            next = now + std::max<qint64>(m_intervalMs, 1);
        }
        m_due = next;
        m_pending = m_clock.callAfter(next - now, this, [this] { tick(); });
    }
    fire();
}

void WeakTimer::woke() {
    if (!m_valid || !m_scheduled) {
        return;
    }
    m_rearm.cancel();
    m_rearm = m_clock.callAfter(kWakeDelayMs, this, [this] {
        if (m_valid && m_pending.isPending()) {
            arm(m_intervalMs);
        }
    });
}

} // namespace velmora
