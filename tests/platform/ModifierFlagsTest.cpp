#include "platform/input/ModifierFlags.h"

#include "platform/input/InputEvent.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr quint64 kCaps = ModifierFlag::CapsLock, kShift = ModifierFlag::Shift,
                  kControl = ModifierFlag::Control, kOption = ModifierFlag::Option,
                  kCommand = ModifierFlag::Command, kFunction = ModifierFlag::Function;

TEST(ModifierFlags, StoredValuesNeverChange) {
    EXPECT_EQ(kShift, 0x20000u);
    EXPECT_EQ(kControl, 0x40000u);
    EXPECT_EQ(kOption, 0x80000u);
    EXPECT_EQ(kCommand, 0x100000u);
}

TEST(ModifierFlags, PredicatesLookOnlyAtTheFourModifiers) {
    struct Case {
        quint64 flags;
        bool has, controlOnly, shiftOnly, commandOnly, optionOnly;
    };
    const Case cases[] = {
        {0, false, false, false, false, false},
        {kCaps, false, false, false, false, false},
        {kFunction | 0xFF, false, false, false, false, false},
        {kShift | kCaps, true, false, true, false, false},
        {kShift | kCommand, true, false, false, false, false},
        {kControl | kFunction, true, true, false, false, false},
        {kCommand, true, false, false, true, false},
        {kOption | 0x20, true, false, false, false, true},
        {kShift | kControl | kOption | kCommand, true, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flags);
        EXPECT_EQ(KXHasModifierFlags(c.flags), c.has);
        EXPECT_EQ(KXIsControlOnlyFlags(c.flags), c.controlOnly);
        EXPECT_EQ(KXIsShiftOnlyFlags(c.flags), c.shiftOnly);
        EXPECT_EQ(KXIsCommandOnlyFlags(c.flags), c.commandOnly);
        EXPECT_EQ(KXIsOptionOnlyFlags(c.flags), c.optionOnly);
    }
}

TEST(ModifierFlags, Comparisons) {
    EXPECT_FALSE(KXIsSameModifierFlags(0, 0));
    EXPECT_FALSE(KXIsSameModifierFlags(kCaps, kCaps));
    EXPECT_TRUE(KXIsSameModifierFlags(kControl | kCaps, kControl));
    EXPECT_FALSE(KXIsSameModifierFlags(kControl, kControl | kShift));
    EXPECT_TRUE(KXIsModifierFlagsEqual(kCaps | kFunction, 0));
    EXPECT_TRUE(KXIsModifierFlagsEqual(kShift | kCaps, kShift));
    EXPECT_FALSE(KXIsModifierFlagsEqual(kShift, kShift | kCaps));
    EXPECT_TRUE(KXFlagsContainFlags(kShift, 0));
    EXPECT_TRUE(KXFlagsContainFlags(kShift | kControl | kCaps, kShift | kCaps));
    EXPECT_FALSE(KXFlagsContainFlags(kShift, kShift | kControl));
    EXPECT_EQ(KXModifierFlagsOf(0xFFFFFFFFu), ModifierFlag::Modifiers);

    InputEvent event;
    event.modifierFlags = kCommand | kCaps;
    EXPECT_TRUE(KXIsEventModifierFlagsEqual(event, kCommand));
    EXPECT_FALSE(KXIsEventModifierFlagsEqual(event, kCommand | kCaps));
}

TEST(ModifierFlags, ModifierKeyCodes) {
    for (quint16 code = 0; code < 128; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(KXIsControlKeyCode(code), code == 59 || code == 62);
        EXPECT_EQ(KXIsCommandKeyCode(code), code == 55 || code == 54);
        EXPECT_EQ(KXIsShiftKeyCode(code), code == 56 || code == 60);
        EXPECT_EQ(KXIsOptionKeyCode(code), code == 58 || code == 61);
    }
}

// The shortcut comparisons look at bits 17 to 31, where the function and numeric-pad bits count.
TEST(ModifierFlags, ShortcutComparisons) {
    EXPECT_FALSE(ShortcutFlags::equal(0, 0));
    EXPECT_TRUE(ShortcutFlags::equal(kControl | kCaps, kControl));
    EXPECT_FALSE(ShortcutFlags::equal(kControl | kFunction, kControl));
    EXPECT_FALSE(ShortcutFlags::isModifierCombination(kCaps));
    EXPECT_TRUE(ShortcutFlags::isModifierCombination(kShift | kCaps));
    EXPECT_FALSE(ShortcutFlags::isModifierCombination(kShift | kFunction));
    int combinations = 0;
    for (quint64 bits = 1; bits < 16; ++bits) {
        combinations += ShortcutFlags::isModifierCombination(bits << 17) ? 1 : 0;
    }
    EXPECT_EQ(combinations, 15);
    EXPECT_TRUE(ShortcutFlags::isOnly(kShift | 0xFFFF, kShift));
}

} // namespace
} // namespace velmora
