#include "widgets/input/PostKeyboardEvent.h"

#include "platform/input/KeyChord.h"
#include "platform/input/KeyPoster.h"
#include "platform/input/ModifierFlags.h"

namespace velmora {

quint64 keyboardEventFlags(quint16 keyCode, std::optional<quint64> flags) {
    quint64 word = flags.value_or(0);
    if (keyCode >= 123 && keyCode <= 126) {
        word |= ModifierFlag::Function;
    }
    return word;
}

bool postKeyboardEvent(quint16 keyCode, std::optional<quint64> flags) {
    const std::optional<KeyChord> chord = chordForVirtualKey(keyCode, keyboardEventFlags(keyCode, flags));
    return chord && KeyPoster::shared().post(*chord);
}

} // namespace velmora
