#include "foundation/timing/ManualClock.h"

namespace velmora {

ManualClock::~ManualClock() {
    for (auto &[key, item] : m_items) {
        item.state->expire();
    }
}

ScheduledCall ManualClock::callAfter(qint64 delayMs, const QObject *context, std::function<void()> call) {
    if (context == nullptr || !call) {
        return {};
    }
    auto state = std::make_shared<ScheduledCall::State>();
    const qint64 due = m_now + std::max<qint64>(delayMs, 0);
    m_items.emplace(std::make_pair(due, m_made++),
                    Item{const_cast<QObject *>(context), state, std::move(call)});
    return ScheduledCall(std::move(state));
}

void ManualClock::advance(qint64 ms) {
    const qint64 target = m_now + std::max<qint64>(ms, 0);
    while (!m_items.empty() && m_items.begin()->first.first <= target) {
        auto node = m_items.extract(m_items.begin());
        Item &item = node.mapped();
        m_now = std::max(m_now, node.key().first);
        if (item.context.isNull()) {
            item.state->expire();
            continue;
        }
        if (item.state->begin()) {
            item.call();
        }
    }
    m_now = target;
}

int ManualClock::pendingCount() const {
    int count = 0;
    for (const auto &[key, item] : m_items) {
        count += (!item.context.isNull() && item.state->isPending()) ? 1 : 0;
    }
    return count;
}

} // namespace velmora
