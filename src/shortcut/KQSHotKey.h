#pragma once

#include "platform/input/HotKeyGrabs.h"
#include "shortcut/KQSShortcut.h"

#include <functional>
#include <optional>

namespace velmora {

/// One registered hot key: its number, what it runs, and the key grab that serves it.
struct KQSHotKey {
    /// Unique for the process: hot keys are numbered 1, 2, 3, … as they are made, both kinds and failed
    /// attempts included.
    quint32 carbonID = 0;
    std::function<void()> action;
    /// The combination grabbed on the display for it; absent for a hot key served by the key-down monitor
    /// (the Option-only route). The registry that holds the hot key lets go of the grab when it drops it.
    std::optional<HotKeyGrabs::Combination> hotKeyRef;

    [[nodiscard]] bool isOptionHotKey() const { return !hotKeyRef.has_value(); }

    /// The combination of a shortcut as the display grabs it.
    [[nodiscard]] static HotKeyGrabs::Combination combinationOf(const KQSShortcut &shortcut);
    /// Takes the next number, then grabs the shortcut; absent when the grab failed, with `result` saying why.
    [[nodiscard]] static std::optional<KQSHotKey>
    registeredHotKeyWithShortcut(const KQSShortcut &shortcut, HotKeyGrabs &grabs,
                                 HotKeyGrabs::Result *result = nullptr);
    /// Takes the next number only: nothing is grabbed, and the shortcut is not kept.
    [[nodiscard]] static KQSHotKey registeredOptionHotKeyWithShortcut(const KQSShortcut &shortcut);
};

} // namespace velmora
