#pragma once

#include "shortcut/KQSShortcut.h"

#include <functional>

namespace velmora {

/// One registered hot key: its number and what it runs.
struct KQSHotKey {
    /// Unique for the process: hot keys are numbered 1, 2, 3, … as they are made, failed attempts included.
    quint32 carbonID = 0;
    std::function<void()> action;
    /// Served by the key-down monitor rather than by a key grab (the Option-only route of the monitor).
    bool optionHotKey = false;
};

} // namespace velmora
