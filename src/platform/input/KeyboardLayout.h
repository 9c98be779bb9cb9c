#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

/// What a key types in the user's keyboard layout, for showing shortcuts.
namespace KeyboardLayout {

/// The text that the key at this X keycode types without modifiers, in the layout in force when that layout
/// types Latin letters, else in the first layout of the keymap that does (so a Cyrillic layout still shows
/// "S" for Control-S). A keymap without any such layout gives the US layout's character: applications there
/// take that letter for their shortcuts. Read from the X server at each call, so a layout change shows at
/// once. Empty for a key that types nothing; without an X server, the US layout's character.
[[nodiscard]] QString characterForKeycode(quint32 keycode);

/// The same for a keymap named by its layouts ("de", "ru,us"; the evdev rules of the system's keyboard data)
/// with the layout at index `current` in force. Empty when the layouts are unknown.
[[nodiscard]] QString characterForKeycode(quint32 keycode, const QString &layouts, int current);

/// Every text that the key types without modifiers in the layouts of the keymap that type Latin letters,
/// each once, the one characterForKeycode() gives first; the US layout's character in a keymap without such
/// a layout. A hot key is grabbed by the key's place and fires in every layout, so it stands for each.
[[nodiscard]] QStringList latinCharactersForKeycode(quint32 keycode);

/// The same for a keymap named by its layouts with the layout at index `current` in force.
[[nodiscard]] QStringList latinCharactersForKeycode(quint32 keycode, const QString &layouts, int current);

} // namespace KeyboardLayout

} // namespace velmora
