#pragma once

#include <QtGlobal>

#include <optional>

namespace velmora {

/// The flags a posted key carries: the given word (none: 0), with the function-key bit added for the four
/// arrow keys, as the desktop expects of them.
[[nodiscard]] quint64 keyboardEventFlags(quint16 keyCode, std::optional<quint64> flags);

/// Types one key, down and up at once, with the modifiers of the flag word, into whatever window has the
/// focus. Key codes and flags are the stored ones. False when nothing could be posted (an unknown key, or an
/// X server that takes no posted input).
bool postKeyboardEvent(quint16 keyCode, std::optional<quint64> flags = std::nullopt);

} // namespace velmora
