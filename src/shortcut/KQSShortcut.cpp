#include "shortcut/KQSShortcut.h"

#include "shortcut/KQSLocalizedString.h"

#include <array>

namespace velmora {

namespace {

constexpr quint64 kShift = 0x20000;
constexpr quint64 kControl = 0x40000;
constexpr quint64 kOption = 0x80000;
constexpr quint64 kCommand = 0x100000;

struct NamedKey {
    qint64 keyCode;
    char16_t glyph;      // 0: the name is looked up ("Space")
    char16_t equivalent; // 0: the lower case of the displayed text
};

// Keys shown by a glyph, with the character a menu uses for them.
constexpr std::array<NamedKey, 17> kNamedKeys{{
    {36, u'\u21A9', u'\r'},
    {48, u'\u21E5', u'\t'},
    {49, 0, u' '},
    {51, u'\u232B', u'\b'},
    {53, u'\u238B', u'\x1B'},
    {71, u'\u2327', 0},
    {76, u'\u2305', 0},
    {114, u'?', u'\uF746'},
    {115, u'\u2196', u'\uF729'},
    {116, u'\u21DE', u'\uF72C'},
    {117, u'\u2326', u'\uF728'},
    {119, u'\u2198', u'\uF72B'},
    {121, u'\u21DF', u'\uF72D'},
    {123, u'\u2190', u'\uF702'},
    {124, u'\u2192', u'\uF703'},
    {125, u'\u2193', u'\uF701'},
    {126, u'\u2191', u'\uF700'},
}};

// F1 to F19 in order.
constexpr std::array<qint64, 19> kFunctionKeys{122, 120, 99,  118, 96,  97,  98, 100, 101, 109,
                                               103, 111, 105, 107, 113, 106, 64, 79,  80};

struct KeypadKey {
    qint64 keyCode;
    char character;
};

constexpr std::array<KeypadKey, 16> kKeypadKeys{{{65, '.'},
                                                 {67, '*'},
                                                 {69, '+'},
                                                 {75, '/'},
                                                 {78, '-'},
                                                 {81, '='},
                                                 {82, '0'},
                                                 {83, '1'},
                                                 {84, '2'},
                                                 {85, '3'},
                                                 {86, '4'},
                                                 {87, '5'},
                                                 {88, '6'},
                                                 {89, '7'},
                                                 {91, '8'},
                                                 {92, '9'}}};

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

// The character the key gives in the current layout without modifiers; empty when it gives none.
QString layoutText(qint64 keyCode) {
    Q_UNUSED(keyCode)
    return {};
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

QString KQSShortcut::description() const {
    return modifierFlagsString() + keyCodeString();
}

} // namespace velmora
