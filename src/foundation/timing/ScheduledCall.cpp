#include "foundation/timing/ScheduledCall.h"

namespace velmora {

bool ScheduledCall::State::begin() {
    int expected = Pending;
    return m_status.compare_exchange_strong(expected, Ran);
}

void ScheduledCall::State::expire() {
    int expected = Pending;
    m_status.compare_exchange_strong(expected, Cancelled);
}

bool ScheduledCall::State::cancel() {
    int expected = Pending;
    return m_status.compare_exchange_strong(expected, Cancelled);
}

bool ScheduledCall::State::isPending() const {
    return m_status.load() == Pending;
}

void ScheduledCall::cancel() {
    if (m_state) {
        m_state->cancel();
    }
}

bool ScheduledCall::isPending() const {
    return m_state && m_state->isPending();
}

} // namespace velmora
