#pragma once

#include <atomic>
#include <memory>

namespace velmora {

/// A delayed call that a clock has taken on: it can be cancelled until it runs. Copies share the one call. A
/// default-made one stands for no call.
class ScheduledCall {
public:
    /// Where the call is; shared by the clock that runs it and every copy of the handle.
    class State {
    public:
        /// Takes the call from pending to running; false when it was cancelled or its context went.
        bool begin();
        /// Marks a call that can no longer run (its context went, or its clock did).
        void expire();
        bool cancel();
        [[nodiscard]] bool isPending() const;

    private:
        enum Status { Pending, Ran, Cancelled };
        std::atomic<int> m_status{Pending};
    };

    ScheduledCall() = default;
    explicit ScheduledCall(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    /// Makes sure the call never runs. Safe from any thread, and harmless after the call ran.
    void cancel();
    /// True until the call runs, is cancelled or can no longer run.
    [[nodiscard]] bool isPending() const;

private:
    std::shared_ptr<State> m_state;
};

} // namespace velmora
