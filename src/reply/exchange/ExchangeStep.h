#pragma once

#include <functional>

namespace velmora {

/// Called between the steps of an exchange's file work, after each change that stays on disk. The program
/// passes none; a test stops the process there to see what a crash at that moment leaves behind.
using StepHook = std::function<void()>;

inline void reachStep(const StepHook &hook) {
    if (hook) {
        hook();
    }
}

} // namespace velmora
