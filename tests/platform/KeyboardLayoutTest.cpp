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
    EXPECT_EQ(at(VirtualKey::S, "ru", 0), QString());
    EXPECT_EQ(at(VirtualKey::F20, "us", 0), QString());
}

TEST(KeyboardLayout, ReadsTheLayoutOfTheXServer) {
    // The private desktop's keyboard has the US layout.
    EXPECT_EQ(KeyboardLayout::characterForKeycode(*KeyCodeTable::keycodeForVirtualKey(VirtualKey::Q)),
              QStringLiteral("q"));
    EXPECT_EQ(KeyboardLayout::characterForKeycode(*KeyCodeTable::keycodeForVirtualKey(VirtualKey::F5)),
              QString());
}

} // namespace
} // namespace velmora
