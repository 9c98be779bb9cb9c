#pragma once

#include <QString>
#include <Qt>

#include <optional>

namespace velmora {

/// The one translation between stored key codes and modifier words and what X11 and Qt use.
///
/// - X keycodes are those of the evdev keymap that X.Org, Xvfb and XWayland use; a virtual key code and an X
///   keycode both name a place on the keyboard, so the translation does not depend on the layout.
/// - Keysyms are the US layout's base symbols of each place (letters in lower case).
/// - Modifiers: Ctrl is Control, Alt (Mod1) is Option, Super (Mod4) is Command, Lock is Caps Lock.
/// Keysyms and masks are plain integers here, so that this header needs no X11 header.
class KeyCodeTable {
public:
    KeyCodeTable() = delete;

    [[nodiscard]] static std::optional<quint16> virtualKeyForKeycode(quint32 keycode);
    [[nodiscard]] static std::optional<quint8> keycodeForVirtualKey(quint16 virtualKey);
    /// Also takes upper-case letters and the keypad's symbols.
    [[nodiscard]] static std::optional<quint16> virtualKeyForKeysym(quint32 keysym);
    [[nodiscard]] static std::optional<quint32> keysymForVirtualKey(quint16 virtualKey);
    /// Qt's key, for events that carry no X keycode (made by a program rather than the X server).
    [[nodiscard]] static std::optional<quint16> virtualKeyForQtKey(int qtKey);

    /// The character the key types on a US layout without modifiers ("s", "1", "/"); empty for other keys.
    [[nodiscard]] static QString baseCharacter(quint16 virtualKey);

    /// The modifier bit that a modifier key's keysym stands for (Shift_L gives Shift); 0 for other keysyms.
    [[nodiscard]] static quint64 modifierFlagForKeysym(quint32 keysym);
    /// True for the keysyms of keys that change modifiers (Shift, Control, Alt, Meta, Super, Hyper, Caps
    /// Lock).
    [[nodiscard]] static bool isModifierKeysym(quint32 keysym);

    /// An X modifier mask (Shift 1, Lock 2, Control 4, Mod1 8, Mod4 64) as a stored word, and back.
    [[nodiscard]] static quint64 modifierFlagsForXMask(quint32 mask);
    [[nodiscard]] static quint16 xMaskForModifierFlags(quint64 flags);
    /// Qt's modifiers as a stored word (Meta is Super on X11, so Command), and back.
    [[nodiscard]] static quint64 modifierFlagsForQt(Qt::KeyboardModifiers modifiers);
    [[nodiscard]] static Qt::KeyboardModifiers qtModifiersForFlags(quint64 flags);
};

} // namespace velmora
