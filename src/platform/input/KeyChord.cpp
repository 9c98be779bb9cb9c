#include "platform/input/KeyChord.h"

#include "platform/input/KeyCodeTable.h"
#include "platform/input/ModifierFlags.h"

namespace velmora {

std::optional<KeyChord> chordForVirtualKey(quint16 virtualKey, quint64 modifierFlags) {
    const std::optional<quint32> keysym = KeyCodeTable::keysymForVirtualKey(virtualKey);
    if (!keysym) {
        return std::nullopt;
    }
    KeyChord chord{*keysym, {}};
    chord.modifiers.setFlag(ChordModifier::Shift, modifierFlags & ModifierFlag::Shift);
    chord.modifiers.setFlag(ChordModifier::Control, modifierFlags & ModifierFlag::Control);
    chord.modifiers.setFlag(ChordModifier::Alt, modifierFlags & ModifierFlag::Option);
    chord.modifiers.setFlag(ChordModifier::Super, modifierFlags & ModifierFlag::Command);
    return chord;
}

} // namespace velmora
