#include "shortcut/KQSShortcut.h"

#include "platform/archive/ArchiveObject.h"
#include "platform/archive/ArchiveReader.h"
#include "platform/input/InputEvent.h"
#include "platform/input/KeyCodeTable.h"
#include "platform/input/KeyboardLayout.h"
#include "platform/input/ModifierFlags.h"
#include "platform/input/VirtualKey.h"
#include "shortcut/KQSLocalizedString.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

constexpr quint64 kShift = ModifierFlag::Shift;
constexpr quint64 kControl = ModifierFlag::Control;
constexpr quint64 kOption = ModifierFlag::Option;
constexpr quint64 kCommand = ModifierFlag::Command;

struct NamedKey {
    qint64 keyCode;
    char16_t glyph;      // 0: the name is looked up ("Space")
    char16_t equivalent; // 0: the lower case of the displayed text
    const char *spoken;  // its name in words, a key of the strings
};

// Keys shown by a glyph, with the character a menu uses for them.
constexpr std::array<NamedKey, 17> kNamedKeys{{
    {VirtualKey::Return, u'\u21A9', u'\r', "Return"},
    {VirtualKey::Tab, u'\u21E5', u'\t', "Tab"},
    {VirtualKey::Space, 0, u' ', "Space"},
    {VirtualKey::Delete, u'\u232B', u'\b', "Backspace"},
    {VirtualKey::Escape, u'\u238B', u'\x1B', "Escape"},
    {VirtualKey::KeypadClear, u'\u2327', 0, "Clear"},
    {VirtualKey::KeypadEnter, u'\u2305', 0, "Enter"},
    {VirtualKey::Help, u'?', u'\uF746', "Insert"},
    {VirtualKey::Home, u'\u2196', u'\uF729', "Home"},
    {VirtualKey::PageUp, u'\u21DE', u'\uF72C', "Page Up"},
    {VirtualKey::ForwardDelete, u'\u2326', u'\uF728', "Delete"},
    {VirtualKey::End, u'\u2198', u'\uF72B', "End"},
    {VirtualKey::PageDown, u'\u21DF', u'\uF72D', "Page Down"},
    {VirtualKey::LeftArrow, u'\u2190', u'\uF702', "Left Arrow"},
    {VirtualKey::RightArrow, u'\u2192', u'\uF703', "Right Arrow"},
    {VirtualKey::DownArrow, u'\u2193', u'\uF701', "Down Arrow"},
    {VirtualKey::UpArrow, u'\u2191', u'\uF700', "Up Arrow"},
}};

struct ModifierWord {
    quint64 flag;
    const char *word; // a key of the strings
};

// The modifiers' names in the order of their glyphs, so that what is heard is what is shown.
constexpr std::array<ModifierWord, 4> kModifierWords{{
    {kControl, "Control"},
    {kOption, "Alt"},
    {kShift, "Shift"},
    {kCommand, "Super"},
}};

// F1 to F19 in order.
constexpr std::array<qint64, 19> kFunctionKeys{
    VirtualKey::F1,  VirtualKey::F2,  VirtualKey::F3,  VirtualKey::F4,  VirtualKey::F5,
    VirtualKey::F6,  VirtualKey::F7,  VirtualKey::F8,  VirtualKey::F9,  VirtualKey::F10,
    VirtualKey::F11, VirtualKey::F12, VirtualKey::F13, VirtualKey::F14, VirtualKey::F15,
    VirtualKey::F16, VirtualKey::F17, VirtualKey::F18, VirtualKey::F19};

struct KeypadKey {
    qint64 keyCode;
    char character;
};

constexpr std::array<KeypadKey, 16> kKeypadKeys{{
    {VirtualKey::KeypadDecimal, '.'},
    {VirtualKey::KeypadMultiply, '*'},
    {VirtualKey::KeypadPlus, '+'},
    {VirtualKey::KeypadDivide, '/'},
    {VirtualKey::KeypadMinus, '-'},
    {VirtualKey::KeypadEquals, '='},
    {VirtualKey::Keypad0, '0'},
    {VirtualKey::Keypad1, '1'},
    {VirtualKey::Keypad2, '2'},
    {VirtualKey::Keypad3, '3'},
    {VirtualKey::Keypad4, '4'},
    {VirtualKey::Keypad5, '5'},
    {VirtualKey::Keypad6, '6'},
    {VirtualKey::Keypad7, '7'},
    {VirtualKey::Keypad8, '8'},
    {VirtualKey::Keypad9, '9'},
}};

const NamedKey *namedKey(qint64 keyCode) {
    for (const NamedKey &key : kNamedKeys) {
        if (key.keyCode == keyCode) {
            return &key;
        }
    }
    return nullptr;
}

int functionKeyNumber(qint64 keyCode) {
    for (size_t i = 0; i < kFunctionKeys.size(); ++i) {
        if (kFunctionKeys[i] == keyCode) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// The X keycode at the key's place; none for a key code outside the table.
std::optional<quint8> xKeycode(qint64 keyCode) {
    if (keyCode < 0 || keyCode > 0xFFFF) {
        return std::nullopt;
    }
    return KeyCodeTable::keycodeForVirtualKey(static_cast<quint16>(keyCode));
}

// The character the key gives in the current layout without modifiers; empty when it gives none.
QString layoutText(qint64 keyCode) {
    const std::optional<quint8> keycode = xKeycode(keyCode);
    return keycode ? KeyboardLayout::characterForKeycode(*keycode) : QString();
}

bool isPrintable(const QString &text) {
    for (const QChar c : text) {
        if (!c.isLetterOrNumber() && !c.isPunct() && !c.isSymbol()) {
            return false;
        }
    }
    return true;
}

} // namespace

KQSShortcut::KQSShortcut(qint64 keyCode, quint64 modifierFlags)
    : m_keyCode(keyCode), m_modifierFlags(modifierFlags & kModifierMask) {}

KQSShortcut KQSShortcut::shortcutWithKeyCode(qint64 keyCode, quint64 modifierFlags) {
    return {keyCode, modifierFlags};
}

KQSShortcut KQSShortcut::shortcutWithEvent(const InputEvent &event) {
    return {event.keyCode, event.modifierFlags};
}

KQSShortcut KQSShortcut::fromStored(qint64 keyCode, quint64 modifierFlags) {
    KQSShortcut shortcut;
    shortcut.m_keyCode = static_cast<quint64>(keyCode) >= static_cast<quint64>(kNoKey) ? kNoKey : keyCode;
    shortcut.m_modifierFlags = modifierFlags;
    return shortcut;
}

quint32 KQSShortcut::carbonKeyCode() const {
    return hasKey() ? static_cast<quint32>(m_keyCode) : 0;
}

quint32 KQSShortcut::carbonFlags() const {
    quint32 flags = 0;
    if (m_modifierFlags & kCommand) {
        flags |= 0x0100;
    }
    if (m_modifierFlags & kShift) {
        flags |= 0x0200;
    }
    if (m_modifierFlags & kOption) {
        flags |= 0x0800;
    }
    if (m_modifierFlags & kControl) {
        flags |= 0x1000;
    }
    return flags;
}

QString KQSShortcut::keyCodeString() const {
    if (const NamedKey *key = namedKey(m_keyCode)) {
        return key->glyph ? QString(QChar(key->glyph)) : KQSLocalizedString(QStringLiteral("Space"));
    }
    if (const int number = functionKeyNumber(m_keyCode)) {
        return QStringLiteral("F%1").arg(number);
    }
    for (const KeypadKey &key : kKeypadKeys) {
        if (key.keyCode == m_keyCode) {
            return QString(QLatin1Char(key.character));
        }
    }
    if (!hasKey()) {
        return {};
    }
    const QString text = layoutText(m_keyCode);
    return isPrintable(text) ? text.toUpper() : QString();
}

QString KQSShortcut::keyCodeStringForKeyEquivalent() const {
    if (const NamedKey *key = namedKey(m_keyCode); key && key->equivalent) {
        return QString(QChar(key->equivalent));
    }
    if (const int number = functionKeyNumber(m_keyCode)) {
        return QString(QChar(static_cast<char16_t>(0xF703 + number)));
    }
    return keyCodeString().toLower();
}

QStringList KQSShortcut::keyEquivalentsInEveryLayout() const {
    const std::optional<quint8> keycode = xKeycode(m_keyCode);
    const bool keypad = std::any_of(kKeypadKeys.begin(), kKeypadKeys.end(),
                                    [this](const KeypadKey &key) { return key.keyCode == m_keyCode; });
    QStringList keys;
    // These keys have one name whatever the layout.
    if (namedKey(m_keyCode) != nullptr || functionKeyNumber(m_keyCode) != 0 || keypad || !keycode) {
        keys << keyCodeStringForKeyEquivalent();
        keys.removeAll(QString());
        return keys;
    }
    for (const QString &text : KeyboardLayout::latinCharactersForKeycode(*keycode)) {
        if (isPrintable(text)) {
            keys << text.toUpper().toLower();
        }
    }
    keys.removeDuplicates();
    return keys;
}

QString KQSShortcut::modifierFlagsString() const {
    QString glyphs;
    if (m_modifierFlags & kControl) {
        glyphs += QChar(u'\u2303');
    }
    if (m_modifierFlags & kOption) {
        glyphs += QChar(u'\u2325');
    }
    if (m_modifierFlags & kShift) {
        glyphs += QChar(u'\u21E7');
    }
    if (m_modifierFlags & kCommand) {
        glyphs += QChar(u'\u2318');
    }
    return glyphs;
}

ArchiveObject KQSShortcut::archiveObject() const {
    ArchiveObject object(QStringLiteral("KQSShortcut"));
    object.encodeInteger(QStringLiteral("KeyCode"), storedKeyCode());
    object.encodeUnsigned(QStringLiteral("ModifierFlags"), m_modifierFlags);
    return object;
}

std::optional<KQSShortcut> KQSShortcut::decode(const ArchiveReader &in) {
    const std::optional<qint64> keyCode = in.decodeInteger(QStringLiteral("KeyCode"));
    const std::optional<quint64> flags = in.decodeUnsigned(QStringLiteral("ModifierFlags"));
    if (!keyCode || !flags || !in.ok()) {
        return std::nullopt;
    }
    return fromStored(*keyCode, *flags);
}

QString KQSShortcut::description() const {
    return modifierFlagsString() + keyCodeString();
}

QString KQSShortcut::descriptionInWords() const {
    QStringList words;
    for (const ModifierWord &modifier : kModifierWords) {
        if (m_modifierFlags & modifier.flag) {
            words << KQSLocalizedString(QLatin1String(modifier.word));
        }
    }
    const NamedKey *key = namedKey(m_keyCode);
    const QString keyName = key != nullptr ? KQSLocalizedString(QLatin1String(key->spoken)) : keyCodeString();
    if (!keyName.isEmpty()) {
        words << keyName;
    }
    return words.join(QLatin1Char('+'));
}

} // namespace velmora
