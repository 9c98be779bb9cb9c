#pragma once

#include <QtGlobal>

namespace velmora::test {

/// X keycodes of the evdev keymap that Xvfb uses, for keys typed through XTEST, and the core modifier masks.
namespace keycode {
inline constexpr quint8 Control = 37, Shift = 50, S = 39, K = 45, Escape = 9, CapsLock = 66, NumLock = 77,
                        F5 = 71;
} // namespace keycode

namespace xmask {
inline constexpr quint16 Shift = 1, Lock = 2, Control = 4, Mod1 = 8, Mod2 = 16, Mod3 = 32, Mod4 = 64;
} // namespace xmask

} // namespace velmora::test
