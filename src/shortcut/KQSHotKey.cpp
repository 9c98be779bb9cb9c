#include "shortcut/KQSHotKey.h"

#include "platform/input/ModifierFlags.h"

namespace velmora {

namespace {

/// Numbers every hot key of the process, both kinds, failed attempts included.
quint32 g_carbonCounter = 0;

quint32 nextCarbonID() {
    return ++g_carbonCounter;
}

} // namespace

HotKeyGrabs::Combination KQSHotKey::combinationOf(const KQSShortcut &shortcut) {
    return {static_cast<quint16>(shortcut.carbonKeyCode()),
            shortcut.modifierFlags() & ModifierFlag::Modifiers};
}

std::optional<KQSHotKey> KQSHotKey::registeredHotKeyWithShortcut(const KQSShortcut &shortcut,
                                                                 HotKeyGrabs &grabs,
                                                                 HotKeyGrabs::Result *result) {
    KQSHotKey hotKey;
    hotKey.carbonID = nextCarbonID();
    const HotKeyGrabs::Combination combination = combinationOf(shortcut);
    const HotKeyGrabs::Result outcome = grabs.grab(combination);
    if (result != nullptr) {
        *result = outcome;
    }
    if (outcome != HotKeyGrabs::Result::Taken) {
        return std::nullopt;
    }
    hotKey.hotKeyRef = combination;
    return hotKey;
}

KQSHotKey KQSHotKey::registeredOptionHotKeyWithShortcut(const KQSShortcut &shortcut) {
    Q_UNUSED(shortcut) // the registry keeps the shortcut; the hot key only needs its number
    KQSHotKey hotKey;
    hotKey.carbonID = nextCarbonID();
    return hotKey;
}

} // namespace velmora
