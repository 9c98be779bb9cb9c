#pragma once

#include <chrono>
#include <functional>

namespace velmora::test {

/// Runs `work` in a forked child process and kills it (SIGKILL) the moment it calls the `reached` function
/// it is given: for tests of what a crash in the middle of a write leaves behind. True when the child was
/// killed there; false when it ended without reaching that point or did not reach it within the limit.
/// The child never returns into the test program.
bool killWhenReached(const std::function<void(const std::function<void()> &reached)> &work,
                     std::chrono::milliseconds limit = std::chrono::seconds(30));

} // namespace velmora::test
