#include "platform/input/KeyCodeTable.h"

#include "platform/input/ModifierFlags.h"
#include "platform/input/VirtualKey.h"

#include <array>

namespace velmora {
namespace {

struct Key {
    quint16 virtualKey;
    quint8 keycode; // evdev X keycode, 0 for none
    quint32 keysym; // US base symbol, 0 for none
};

// clang-format off
constexpr std::array kKeys{
    Key{VirtualKey::A, 38, 'a'}, Key{VirtualKey::S, 39, 's'}, Key{VirtualKey::D, 40, 'd'},
    Key{VirtualKey::F, 41, 'f'}, Key{VirtualKey::H, 43, 'h'}, Key{VirtualKey::G, 42, 'g'},
    Key{VirtualKey::Z, 52, 'z'}, Key{VirtualKey::X, 53, 'x'}, Key{VirtualKey::C, 54, 'c'},
    Key{VirtualKey::V, 55, 'v'}, Key{VirtualKey::IsoSection, 94, '<'}, Key{VirtualKey::B, 56, 'b'},
    Key{VirtualKey::Q, 24, 'q'}, Key{VirtualKey::W, 25, 'w'}, Key{VirtualKey::E, 26, 'e'},
    Key{VirtualKey::R, 27, 'r'}, Key{VirtualKey::Y, 29, 'y'}, Key{VirtualKey::T, 28, 't'},
    Key{VirtualKey::Digit1, 10, '1'}, Key{VirtualKey::Digit2, 11, '2'}, Key{VirtualKey::Digit3, 12, '3'},
    Key{VirtualKey::Digit4, 13, '4'}, Key{VirtualKey::Digit6, 15, '6'}, Key{VirtualKey::Digit5, 14, '5'},
    Key{VirtualKey::Equal, 21, '='}, Key{VirtualKey::Digit9, 18, '9'}, Key{VirtualKey::Digit7, 16, '7'},
    Key{VirtualKey::Minus, 20, '-'}, Key{VirtualKey::Digit8, 17, '8'}, Key{VirtualKey::Digit0, 19, '0'},
    Key{VirtualKey::RightBracket, 35, ']'}, Key{VirtualKey::O, 32, 'o'}, Key{VirtualKey::U, 30, 'u'},
    Key{VirtualKey::LeftBracket, 34, '['}, Key{VirtualKey::I, 31, 'i'}, Key{VirtualKey::P, 33, 'p'},
    Key{VirtualKey::Return, 36, 0xff0d}, Key{VirtualKey::L, 46, 'l'}, Key{VirtualKey::J, 44, 'j'},
    Key{VirtualKey::Quote, 48, '\''}, Key{VirtualKey::K, 45, 'k'}, Key{VirtualKey::Semicolon, 47, ';'},
    Key{VirtualKey::Backslash, 51, '\\'}, Key{VirtualKey::Comma, 59, ','}, Key{VirtualKey::Slash, 61, '/'},
    Key{VirtualKey::N, 57, 'n'}, Key{VirtualKey::M, 58, 'm'}, Key{VirtualKey::Period, 60, '.'},
    Key{VirtualKey::Tab, 23, 0xff09}, Key{VirtualKey::Space, 65, ' '}, Key{VirtualKey::Grave, 49, '`'},
    Key{VirtualKey::Delete, 22, 0xff08}, Key{VirtualKey::Escape, 9, 0xff1b},
    Key{VirtualKey::RightCommand, 134, 0xffec}, Key{VirtualKey::Command, 133, 0xffeb},
    Key{VirtualKey::Shift, 50, 0xffe1}, Key{VirtualKey::CapsLock, 66, 0xffe5},
    Key{VirtualKey::Option, 64, 0xffe9}, Key{VirtualKey::Control, 37, 0xffe3},
    Key{VirtualKey::RightShift, 62, 0xffe2}, Key{VirtualKey::RightOption, 108, 0xffea},
    Key{VirtualKey::RightControl, 105, 0xffe4},
    Key{VirtualKey::F17, 195, 0xffce}, Key{VirtualKey::KeypadDecimal, 91, 0xffae},
    Key{VirtualKey::KeypadMultiply, 63, 0xffaa}, Key{VirtualKey::KeypadPlus, 86, 0xffab},
    Key{VirtualKey::KeypadClear, 77, 0xff7f}, Key{VirtualKey::VolumeUp, 123, 0x1008ff13},
    Key{VirtualKey::VolumeDown, 122, 0x1008ff11}, Key{VirtualKey::Mute, 121, 0x1008ff12},
    Key{VirtualKey::KeypadDivide, 106, 0xffaf}, Key{VirtualKey::KeypadEnter, 104, 0xff8d},
    Key{VirtualKey::KeypadMinus, 82, 0xffad}, Key{VirtualKey::F18, 196, 0xffcf},
    Key{VirtualKey::F19, 197, 0xffd0}, Key{VirtualKey::KeypadEquals, 125, 0xffbd},
    Key{VirtualKey::Keypad0, 90, 0xffb0}, Key{VirtualKey::Keypad1, 87, 0xffb1},
    Key{VirtualKey::Keypad2, 88, 0xffb2}, Key{VirtualKey::Keypad3, 89, 0xffb3},
    Key{VirtualKey::Keypad4, 83, 0xffb4}, Key{VirtualKey::Keypad5, 84, 0xffb5},
    Key{VirtualKey::Keypad6, 85, 0xffb6}, Key{VirtualKey::Keypad7, 79, 0xffb7},
    Key{VirtualKey::F20, 198, 0xffd1}, Key{VirtualKey::Keypad8, 80, 0xffb8},
    Key{VirtualKey::Keypad9, 81, 0xffb9}, Key{VirtualKey::JisYen, 132, 0xa5},
    Key{VirtualKey::JisUnderscore, 97, 0}, Key{VirtualKey::JisKeypadComma, 103, 0},
    Key{VirtualKey::F5, 71, 0xffc2}, Key{VirtualKey::F6, 72, 0xffc3}, Key{VirtualKey::F7, 73, 0xffc4},
    Key{VirtualKey::F3, 69, 0xffc0}, Key{VirtualKey::F8, 74, 0xffc5}, Key{VirtualKey::F9, 75, 0xffc6},
    Key{VirtualKey::F11, 95, 0xffc8}, Key{VirtualKey::F13, 191, 0xffca}, Key{VirtualKey::F16, 194, 0xffcd},
    Key{VirtualKey::F14, 192, 0xffcb}, Key{VirtualKey::F10, 76, 0xffc7}, Key{VirtualKey::F12, 96, 0xffc9},
    Key{VirtualKey::F15, 193, 0xffcc},
    // The PC keyboard's Insert sits where Help does.
    Key{VirtualKey::Help, 118, 0xff63}, Key{VirtualKey::Home, 110, 0xff50},
    Key{VirtualKey::PageUp, 112, 0xff55}, Key{VirtualKey::ForwardDelete, 119, 0xffff},
    Key{VirtualKey::F4, 70, 0xffc1}, Key{VirtualKey::End, 115, 0xff57}, Key{VirtualKey::F2, 68, 0xffbf},
    Key{VirtualKey::PageDown, 117, 0xff56}, Key{VirtualKey::F1, 67, 0xffbe},
    Key{VirtualKey::LeftArrow, 113, 0xff51}, Key{VirtualKey::RightArrow, 114, 0xff53},
    Key{VirtualKey::DownArrow, 116, 0xff54}, Key{VirtualKey::UpArrow, 111, 0xff52},
};
// clang-format on

// Symbols that name the same place as a table entry.
struct Alias {
    quint32 keysym;
    quint16 virtualKey;
};
constexpr std::array kAliases{
    Alias{0xff6a, VirtualKey::Help},          // Help
    Alias{0xffe7, VirtualKey::Command},       // Meta_L
    Alias{0xffe8, VirtualKey::RightCommand},  // Meta_R
    Alias{0xffed, VirtualKey::Command},       // Hyper_L
    Alias{0xffee, VirtualKey::RightCommand},  // Hyper_R
    Alias{0xfe03, VirtualKey::RightOption},   // ISO_Level3_Shift (AltGr)
    Alias{0xfe20, VirtualKey::Tab},           // ISO_Left_Tab (Shift-Tab)
    Alias{0xff9e, VirtualKey::Keypad0},       // KP_Insert
    Alias{0xff9c, VirtualKey::Keypad1},       // KP_End
    Alias{0xff99, VirtualKey::Keypad2},       // KP_Down
    Alias{0xff9b, VirtualKey::Keypad3},       // KP_Next
    Alias{0xff96, VirtualKey::Keypad4},       // KP_Left
    Alias{0xff9d, VirtualKey::Keypad5},       // KP_Begin
    Alias{0xff98, VirtualKey::Keypad6},       // KP_Right
    Alias{0xff95, VirtualKey::Keypad7},       // KP_Home
    Alias{0xff97, VirtualKey::Keypad8},       // KP_Up
    Alias{0xff9a, VirtualKey::Keypad9},       // KP_Prior
    Alias{0xff9f, VirtualKey::KeypadDecimal}, // KP_Delete
};

const Key *byVirtualKey(quint16 virtualKey) {
    for (const Key &key : kKeys) {
        if (key.virtualKey == virtualKey) {
            return &key;
        }
    }
    return nullptr;
}

// X modifier mask bits.
constexpr quint32 kShiftMask = 1, kLockMask = 2, kControlMask = 4, kMod1Mask = 8, kMod4Mask = 64;

// Qt's key for the keys whose X symbol is not the same number.
struct QtKey {
    int qtKey;
    quint32 keysym;
};
constexpr std::array kQtKeys{
    QtKey{Qt::Key_Escape, 0xff1b},         QtKey{Qt::Key_Tab, 0xff09},
    QtKey{Qt::Key_Backtab, 0xff09},        QtKey{Qt::Key_Backspace, 0xff08},
    QtKey{Qt::Key_Return, 0xff0d},         QtKey{Qt::Key_Enter, 0xff8d},
    QtKey{Qt::Key_Insert, 0xff63},         QtKey{Qt::Key_Delete, 0xffff},
    QtKey{Qt::Key_Home, 0xff50},           QtKey{Qt::Key_End, 0xff57},
    QtKey{Qt::Key_Left, 0xff51},           QtKey{Qt::Key_Up, 0xff52},
    QtKey{Qt::Key_Right, 0xff53},          QtKey{Qt::Key_Down, 0xff54},
    QtKey{Qt::Key_PageUp, 0xff55},         QtKey{Qt::Key_PageDown, 0xff56},
    QtKey{Qt::Key_Shift, 0xffe1},          QtKey{Qt::Key_Control, 0xffe3},
    QtKey{Qt::Key_Meta, 0xffeb},           QtKey{Qt::Key_Alt, 0xffe9},
    QtKey{Qt::Key_CapsLock, 0xffe5},       QtKey{Qt::Key_NumLock, 0xff7f},
    QtKey{Qt::Key_Super_L, 0xffeb},        QtKey{Qt::Key_Super_R, 0xffec},
    QtKey{Qt::Key_Help, 0xff6a},           QtKey{Qt::Key_VolumeDown, 0x1008ff11},
    QtKey{Qt::Key_VolumeMute, 0x1008ff12}, QtKey{Qt::Key_VolumeUp, 0x1008ff13},
};

} // namespace

std::optional<quint16> KeyCodeTable::virtualKeyForKeycode(quint32 keycode) {
    if (keycode == 0) {
        return std::nullopt;
    }
    for (const Key &key : kKeys) {
        if (key.keycode == keycode) {
            return key.virtualKey;
        }
    }
    return std::nullopt;
}

std::optional<quint8> KeyCodeTable::keycodeForVirtualKey(quint16 virtualKey) {
    const Key *key = byVirtualKey(virtualKey);
    if (key == nullptr || key->keycode == 0) {
        return std::nullopt;
    }
    return key->keycode;
}

std::optional<quint16> KeyCodeTable::virtualKeyForKeysym(quint32 keysym) {
    if (keysym == 0) {
        return std::nullopt;
    }
    if (keysym >= 'A' && keysym <= 'Z') {
        keysym += 'a' - 'A';
    }
    for (const Key &key : kKeys) {
        if (key.keysym == keysym) {
            return key.virtualKey;
        }
    }
    for (const Alias &alias : kAliases) {
        if (alias.keysym == keysym) {
            return alias.virtualKey;
        }
    }
    return std::nullopt;
}

std::optional<quint32> KeyCodeTable::keysymForVirtualKey(quint16 virtualKey) {
    const Key *key = byVirtualKey(virtualKey);
    if (key == nullptr || key->keysym == 0) {
        return std::nullopt;
    }
    return key->keysym;
}

std::optional<quint16> KeyCodeTable::virtualKeyForQtKey(int qtKey) {
    // Letters, digits and punctuation: Qt's key is the Latin-1 code, and so is the keysym.
    if (qtKey > 0x20 && qtKey < 0x7f) {
        return virtualKeyForKeysym(static_cast<quint32>(qtKey));
    }
    if (qtKey == Qt::Key_Space) {
        return VirtualKey::Space;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F20) {
        return virtualKeyForKeysym(0xffbe + static_cast<quint32>(qtKey - Qt::Key_F1));
    }
    for (const QtKey &key : kQtKeys) {
        if (key.qtKey == qtKey) {
            return virtualKeyForKeysym(key.keysym);
        }
    }
    return std::nullopt;
}

QString KeyCodeTable::baseCharacter(quint16 virtualKey) {
    const Key *key = byVirtualKey(virtualKey);
    if (key == nullptr || key->keysym < 0x20 || key->keysym > 0x7e) {
        return {};
    }
    return QString(QChar(static_cast<char16_t>(key->keysym)));
}

quint64 KeyCodeTable::modifierFlagForKeysym(quint32 keysym) {
    switch (keysym) {
    case 0xffe1: // Shift_L
    case 0xffe2: // Shift_R
        return ModifierFlag::Shift;
    case 0xffe3: // Control_L
    case 0xffe4: // Control_R
        return ModifierFlag::Control;
    case 0xffe9: // Alt_L
    case 0xffea: // Alt_R
        return ModifierFlag::Option;
    case 0xffe7: // Meta_L
    case 0xffe8: // Meta_R
    case 0xffeb: // Super_L
    case 0xffec: // Super_R
    case 0xffed: // Hyper_L
    case 0xffee: // Hyper_R
        return ModifierFlag::Command;
    case 0xffe5: // Caps_Lock
        return ModifierFlag::CapsLock;
    default:
        return 0;
    }
}

bool KeyCodeTable::isModifierKeysym(quint32 keysym) {
    // AltGr changes the level, not one of the four modifiers, yet it is a modifier key all the same.
    return modifierFlagForKeysym(keysym) != 0 || keysym == 0xfe03;
}

quint64 KeyCodeTable::modifierFlagsForXMask(quint32 mask) {
    quint64 flags = 0;
    flags |= (mask & kShiftMask) != 0 ? ModifierFlag::Shift : 0;
    flags |= (mask & kLockMask) != 0 ? ModifierFlag::CapsLock : 0;
    flags |= (mask & kControlMask) != 0 ? ModifierFlag::Control : 0;
    flags |= (mask & kMod1Mask) != 0 ? ModifierFlag::Option : 0;
    flags |= (mask & kMod4Mask) != 0 ? ModifierFlag::Command : 0;
    return flags;
}

quint16 KeyCodeTable::xMaskForModifierFlags(quint64 flags) {
    quint32 mask = 0;
    mask |= (flags & ModifierFlag::Shift) != 0 ? kShiftMask : 0;
    mask |= (flags & ModifierFlag::CapsLock) != 0 ? kLockMask : 0;
    mask |= (flags & ModifierFlag::Control) != 0 ? kControlMask : 0;
    mask |= (flags & ModifierFlag::Option) != 0 ? kMod1Mask : 0;
    mask |= (flags & ModifierFlag::Command) != 0 ? kMod4Mask : 0;
    return static_cast<quint16>(mask);
}

quint64 KeyCodeTable::modifierFlagsForQt(Qt::KeyboardModifiers modifiers) {
    quint64 flags = 0;
    flags |= modifiers.testFlag(Qt::ShiftModifier) ? ModifierFlag::Shift : 0;
    flags |= modifiers.testFlag(Qt::ControlModifier) ? ModifierFlag::Control : 0;
    flags |= modifiers.testFlag(Qt::AltModifier) ? ModifierFlag::Option : 0;
    flags |= modifiers.testFlag(Qt::MetaModifier) ? ModifierFlag::Command : 0;
    flags |= modifiers.testFlag(Qt::KeypadModifier) ? ModifierFlag::NumericPad : 0;
    return flags;
}

Qt::KeyboardModifiers KeyCodeTable::qtModifiersForFlags(quint64 flags) {
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ShiftModifier, (flags & ModifierFlag::Shift) != 0);
    modifiers.setFlag(Qt::ControlModifier, (flags & ModifierFlag::Control) != 0);
    modifiers.setFlag(Qt::AltModifier, (flags & ModifierFlag::Option) != 0);
    modifiers.setFlag(Qt::MetaModifier, (flags & ModifierFlag::Command) != 0);
    modifiers.setFlag(Qt::KeypadModifier, (flags & ModifierFlag::NumericPad) != 0);
    return modifiers;
}

} // namespace velmora
