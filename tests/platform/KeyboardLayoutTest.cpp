#include "platform/input/KeyboardLayout.h"

#include "platform/input/KeyCodeTable.h"
#include "platform/input/VirtualKey.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(KeyboardLayout, ShowsTheLatinLayoutInForce) {
    const auto at = [](quint16 virtualKey, const char *layouts, int current) {
        return KeyboardLayout::characterForKeycode(*KeyCodeTable::keycodeForVirtualKey(virtualKey),
                                                   QLatin1String(layouts), current);
    };
    EXPECT_EQ(at(VirtualKey::Z, "de", 0), QStringLiteral("y"));
    EXPECT_EQ(at(VirtualKey::Semicolon, "de", 0), QStringLiteral("ö"));
    EXPECT_EQ(at(VirtualKey::A, "fr", 0), QStringLiteral("q"));
    // A Cyrillic layout in force: the next layout that types Latin letters speaks for it.
    EXPECT_EQ(at(VirtualKey::S, "ru,us", 0), QStringLiteral("s"));
    EXPECT_EQ(at(VirtualKey::Z, "ru,de", 0), QStringLiteral("y"));
    EXPECT_EQ(at(VirtualKey::Z, "de,us", 1), QStringLiteral("z"));
    // Without any Latin layout, the letter of a US keyboard, which applications there take for shortcuts.
    EXPECT_EQ(at(VirtualKey::S, "ru", 0), QStringLiteral("s"));
    EXPECT_EQ(at(VirtualKey::F20, "us", 0), QString());
    EXPECT_EQ(at(VirtualKey::S, "no-such-layout", 0), QString());
}

// A hot key fires at its key's place in every layout: each Latin letter that the key types, the layout in
// force first.
TEST(KeyboardLayout, EveryLatinLetterOfTheKeymap) {
    const struct {
        const char *layouts;
        int current;
        quint16 virtualKey;
        QStringList texts;
    } cases[] = {
        {"us,de", 0, VirtualKey::Y, {QStringLiteral("y"), QStringLiteral("z")}},
        {"de,us", 0, VirtualKey::Z, {QStringLiteral("y"), QStringLiteral("z")}},
        {"de,us", 1, VirtualKey::Z, {QStringLiteral("z"), QStringLiteral("y")}},
        {"us,fr", 0, VirtualKey::Q, {QStringLiteral("q"), QStringLiteral("a")}},
        {"us,de", 0, VirtualKey::S, {QStringLiteral("s")}},
        {"ru,de", 0, VirtualKey::Z, {QStringLiteral("y")}},
        {"ru", 0, VirtualKey::Z, {QStringLiteral("z")}},
        {"us,de", 0, VirtualKey::F5, {}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(KeyboardLayout::latinCharactersForKeycode(*KeyCodeTable::keycodeForVirtualKey(c.virtualKey),
                                                            QLatin1String(c.layouts), c.current),
                  c.texts)
            << c.layouts << " " << c.current << " " << c.virtualKey;
    }
}

TEST(KeyboardLayout, ReadsTheLayoutOfTheXServer) {
    // The private desktop's keyboard has the US layout.
    EXPECT_EQ(KeyboardLayout::characterForKeycode(*KeyCodeTable::keycodeForVirtualKey(VirtualKey::Q)),
              QStringLiteral("q"));
    EXPECT_EQ(KeyboardLayout::characterForKeycode(*KeyCodeTable::keycodeForVirtualKey(VirtualKey::F5)),
              QString());
    EXPECT_EQ(KeyboardLayout::latinCharactersForKeycode(*KeyCodeTable::keycodeForVirtualKey(VirtualKey::Q)),
              QStringList{QStringLiteral("q")});
}

} // namespace
} // namespace velmora
