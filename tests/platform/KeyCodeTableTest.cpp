#include "platform/input/KeyCodeTable.h"

#include "platform/input/ModifierFlags.h"
#include "platform/input/VirtualKey.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

namespace velmora {
namespace {

TEST(KeyCodeTable, KnownKeys) {
    struct Case {
        quint16 virtualKey;
        quint8 keycode;
        quint32 keysym;
        const char *character;
    };
    const Case cases[] = {
        {VirtualKey::S, 39, 's', "s"},          {VirtualKey::A, 38, 'a', "a"},
        {VirtualKey::V, 55, 'v', "v"},          {VirtualKey::Digit1, 10, '1', "1"},
        {VirtualKey::Digit9, 18, '9', "9"},     {VirtualKey::Return, 36, 0xff0d, ""},
        {VirtualKey::Escape, 9, 0xff1b, ""},    {VirtualKey::F5, 71, 0xffc2, ""},
        {VirtualKey::F1, 67, 0xffbe, ""},       {VirtualKey::Control, 37, 0xffe3, ""},
        {VirtualKey::Command, 133, 0xffeb, ""}, {VirtualKey::Slash, 61, '/', "/"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.virtualKey);
        EXPECT_EQ(KeyCodeTable::keycodeForVirtualKey(c.virtualKey), std::optional<quint8>(c.keycode));
        EXPECT_EQ(KeyCodeTable::virtualKeyForKeycode(c.keycode), std::optional<quint16>(c.virtualKey));
        EXPECT_EQ(KeyCodeTable::keysymForVirtualKey(c.virtualKey), std::optional<quint32>(c.keysym));
        EXPECT_EQ(KeyCodeTable::virtualKeyForKeysym(c.keysym), std::optional<quint16>(c.virtualKey));
        EXPECT_EQ(KeyCodeTable::baseCharacter(c.virtualKey), QString::fromUtf8(c.character));
    }
    EXPECT_EQ(VirtualKey::S, 1);
    EXPECT_EQ(VirtualKey::F5, 96);
    EXPECT_EQ(VirtualKey::Escape, 53);
    EXPECT_EQ(KeyCodeTable::virtualKeyForKeysym('S'), std::optional<quint16>(VirtualKey::S));
    EXPECT_EQ(KeyCodeTable::virtualKeyForKeysym(0xff9c), std::optional<quint16>(VirtualKey::Keypad1));
    EXPECT_EQ(KeyCodeTable::virtualKeyForKeycode(0), std::nullopt);
    EXPECT_EQ(KeyCodeTable::virtualKeyForKeycode(255), std::nullopt);
    EXPECT_EQ(KeyCodeTable::keycodeForVirtualKey(VirtualKey::Unknown), std::nullopt);
    EXPECT_EQ(KeyCodeTable::keycodeForVirtualKey(VirtualKey::Function), std::nullopt);
}

TEST(KeyCodeTable, QtKeysOfProgramMadeEvents) {
    EXPECT_EQ(KeyCodeTable::virtualKeyForQtKey(Qt::Key_S), std::optional<quint16>(VirtualKey::S));
    EXPECT_EQ(KeyCodeTable::virtualKeyForQtKey(Qt::Key_5), std::optional<quint16>(VirtualKey::Digit5));
    EXPECT_EQ(KeyCodeTable::virtualKeyForQtKey(Qt::Key_F5), std::optional<quint16>(VirtualKey::F5));
    EXPECT_EQ(KeyCodeTable::virtualKeyForQtKey(Qt::Key_Escape), std::optional<quint16>(VirtualKey::Escape));
    EXPECT_EQ(KeyCodeTable::virtualKeyForQtKey(Qt::Key_Space), std::optional<quint16>(VirtualKey::Space));
    EXPECT_EQ(KeyCodeTable::virtualKeyForQtKey(Qt::Key_Up), std::optional<quint16>(VirtualKey::UpArrow));
    EXPECT_EQ(KeyCodeTable::virtualKeyForQtKey(Qt::Key_Control), std::optional<quint16>(VirtualKey::Control));
    EXPECT_EQ(KeyCodeTable::virtualKeyForQtKey(Qt::Key_unknown), std::nullopt);
}

TEST(KeyCodeTable, ModifierMasksAndWords) {
    struct Case {
        quint16 xMask;
        Qt::KeyboardModifiers qt;
        quint64 flags;
    };
    const Case cases[] = {
        {0, Qt::NoModifier, 0},
        {4, Qt::ControlModifier, ModifierFlag::Control},
        {1, Qt::ShiftModifier, ModifierFlag::Shift},
        {8, Qt::AltModifier, ModifierFlag::Option},
        {64, Qt::MetaModifier, ModifierFlag::Command},
        {1 | 4 | 8 | 64, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier,
         ModifierFlag::Modifiers},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.xMask);
        EXPECT_EQ(KeyCodeTable::modifierFlagsForXMask(c.xMask), c.flags);
        EXPECT_EQ(KeyCodeTable::xMaskForModifierFlags(c.flags), c.xMask);
        EXPECT_EQ(KeyCodeTable::modifierFlagsForQt(c.qt), c.flags);
        EXPECT_EQ(KeyCodeTable::qtModifiersForFlags(c.flags), c.qt);
    }
    // Lock is Caps Lock; Num Lock (Mod2) and AltGr (Mod5) are none of the stored modifiers.
    EXPECT_EQ(KeyCodeTable::modifierFlagsForXMask(2), ModifierFlag::CapsLock);
    EXPECT_EQ(KeyCodeTable::modifierFlagsForXMask(16 | 128), 0u);
    EXPECT_EQ(KeyCodeTable::modifierFlagForKeysym(0xffe4), ModifierFlag::Control);
    EXPECT_EQ(KeyCodeTable::modifierFlagForKeysym(0xffea), ModifierFlag::Option);
    EXPECT_EQ(KeyCodeTable::modifierFlagForKeysym(0xffec), ModifierFlag::Command);
    EXPECT_EQ(KeyCodeTable::modifierFlagForKeysym('a'), 0u);
}

// Every place of the table against the keymap of the running X server.
TEST(KeyCodeTable, MatchesTheServersKeymap) {
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    ASSERT_EQ(xcb_connection_has_error(connection), 0);
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(connection);
    int checked = 0;
    for (quint16 virtualKey = 0; virtualKey < 0x80; ++virtualKey) {
        const auto keycode = KeyCodeTable::keycodeForVirtualKey(virtualKey);
        const auto keysym = KeyCodeTable::keysymForVirtualKey(virtualKey);
        // Not on the US keymap: the extra key of ISO keyboards, Yen, and F13 to F20, whose places it fills
        // with media keys.
        const bool elsewhere = *keysym == '<' || *keysym == 0xa5 || (*keysym >= 0xffca && *keysym <= 0xffd1);
        if (!keycode || !keysym || elsewhere) {
            continue;
        }
        SCOPED_TRACE(virtualKey);
        // The keypad's digits are its second level; the first moves the cursor.
        const bool keypad = *keysym >= 0xffae && *keysym <= 0xffb9;
        EXPECT_EQ(xcb_key_symbols_get_keysym(symbols, *keycode, keypad ? 1 : 0), *keysym);
        ++checked;
    }
    EXPECT_GT(checked, 100);
    xcb_key_symbols_free(symbols);
    xcb_disconnect(connection);
}

} // namespace
} // namespace velmora
