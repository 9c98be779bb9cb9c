#include "shortcut/KQSShortcutMonitor.h"

#include "platform/core/Notice.h"
#include "platform/input/VirtualKey.h"
#include "support/ForeignProgram.h"
#include "support/OtherClient.h"
#include "support/Processes.h"

#include <QTest>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace velmora {
namespace {

// X keycodes of the evdev keymap that Xvfb uses.
constexpr quint8 kControlKey = 37;
constexpr quint8 kShiftKey = 50;
constexpr quint8 kSKey = 39;
constexpr quint8 kKKey = 45;
constexpr quint8 kCapsLockKey = 66;
constexpr quint8 kNumLockKey = 77;
constexpr quint16 kXControl = 4;
constexpr quint16 kXLock = 2;
constexpr quint16 kXMod2 = 16;

constexpr quint64 kControl = 0x40000;
constexpr quint64 kShift = 0x20000;

const KQSShortcut kControlS(VirtualKey::S, kControl);

class KQSShortcutMonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(monitor.isValid());
        ASSERT_TRUE(user.isOpen());
        user.focus();
        Notice::setSink([this](const QString &line) { notices << line; });
    }
    void TearDown() override {
        monitor.unregisterAllShortcuts();
        setLocks(false, false);
        Notice::setSink({});
    }

    /// Turns Caps Lock and Num Lock on or off as the user does, with their keys.
    void setLocks(bool caps, bool num) {
        if (((other.state() & kXLock) != 0) != caps) {
            user.tap(kCapsLockKey);
        }
        if (((other.state() & kXMod2) != 0) != num) {
            user.tap(kNumLockKey);
        }
        ASSERT_EQ((other.state() & kXLock) != 0, caps);
        ASSERT_EQ((other.state() & kXMod2) != 0, num);
    }

    void pressControlS() {
        user.press(kControlKey);
        user.tap(kSKey);
        user.release(kControlKey);
    }

    /// Registers Control-S with an action that counts.
    void registerControlS() {
        ASSERT_TRUE(monitor.registerShortcut(kControlS, [this] { ++fired; }));
    }

    /// Nothing more happens: real time has to pass for that.
    void settle() { QTest::qWait(300); }

    KQSShortcutMonitor monitor;
    test::OtherClient user;
    test::ForeignProgram other;
    QStringList notices;
    int fired = 0;
};

TEST_F(KQSShortcutMonitorTest, FiresWithEveryLockVariant) {
    registerControlS();
    const struct {
        bool caps;
        bool num;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    for (const auto &lock : cases) {
        SCOPED_TRACE(testing::Message() << "caps " << lock.caps << ", num " << lock.num);
        setLocks(lock.caps, lock.num);
        const int before = fired;
        pressControlS();
        EXPECT_TRUE(QTest::qWaitFor([&] { return fired == before + 1; }, 3000));
    }
    // Other modifiers make another combination.
    const int before = fired;
    user.press(kShiftKey);
    pressControlS();
    user.release(kShiftKey);
    user.tap(kSKey);
    settle();
    EXPECT_EQ(fired, before);
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(KQSShortcutMonitorTest, AHeldKeyFiresOnce) {
    registerControlS();
    user.press(kControlKey);
    user.press(kSKey);
    // The server's own repeats, and presses of a key that is down, are repeats.
    QTest::qWait(900);
    user.press(kSKey);
    user.press(kSKey);
    user.release(kSKey);
    user.release(kControlKey);
    settle();
    EXPECT_EQ(fired, 1);

    pressControlS();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 2; }, 3000));
}

TEST_F(KQSShortcutMonitorTest, AKeyThatAnotherProgramHoldsIsReportedAndLeftToIt) {
    // Held by the other program with Caps Lock only: no variant of ours may stay.
    ASSERT_TRUE(other.grab(kSKey, kXControl | kXLock));
    EXPECT_FALSE(monitor.registerShortcut(kControlS, [this] { ++fired; }));
    EXPECT_FALSE(monitor.isShortcutRegistered(kControlS));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith(QStringLiteral("Velmora: the hot key ⌃S is held by another program")))
        << notices[0].toStdString();
    other.ungrab(kSKey, kXControl | kXLock);
    EXPECT_TRUE(other.grab(kSKey, kXControl));
    other.ungrab(kSKey, kXControl);

    // Once it is free, it is ours.
    registerControlS();
    EXPECT_FALSE(other.grab(kSKey, kXControl));
    pressControlS();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, 3000));
}

TEST_F(KQSShortcutMonitorTest, APausedShortcutLetsGoOfItsKeyUntilItContinues) {
    registerControlS();
    monitor.pauseMonitorShortcut(kControlS);
    EXPECT_TRUE(monitor.isShortcutPaused(kControlS));
    // A recorder, or any program, now gets the key.
    ASSERT_TRUE(other.grab(kSKey, kXControl));
    other.ungrab(kSKey, kXControl);
    pressControlS();
    settle();
    EXPECT_EQ(fired, 0);

    monitor.continueMonitorShortcut(kControlS);
    EXPECT_FALSE(other.grab(kSKey, kXControl));
    pressControlS();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, 3000));

    // Removing everything also forgets the pauses.
    monitor.pauseMonitorShortcuts({kControlS});
    monitor.unregisterAllShortcuts();
    EXPECT_TRUE(other.grab(kSKey, kXControl));
    other.ungrab(kSKey, kXControl);
    registerControlS();
    EXPECT_FALSE(monitor.isShortcutPaused(kControlS));
    pressControlS();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 2; }, 3000));
}

TEST_F(KQSShortcutMonitorTest, RegistryKeepsOneEntryPerShortcutAndFiresTheRightOne) {
    int k = 0;
    registerControlS();
    ASSERT_TRUE(monitor.registerShortcut(KQSShortcut(VirtualKey::K, kControl | kShift), [&] { ++k; }));
    // Registering an equal shortcut again replaces its action.
    int replaced = 0;
    ASSERT_TRUE(monitor.registerShortcut(kControlS, [&] { ++replaced; }));
    EXPECT_EQ(monitor.registeredShortcuts().size(), 2);
    EXPECT_FALSE(monitor.registerShortcut(KQSShortcut(), [] {}));

    user.press(kControlKey);
    user.press(kShiftKey);
    user.tap(kKKey);
    user.release(kShiftKey);
    user.release(kControlKey);
    pressControlS();
    EXPECT_TRUE(QTest::qWaitFor([&] { return k == 1 && replaced == 1; }, 3000));
    EXPECT_EQ(fired, 0);

    monitor.unregisterShortcut(kControlS);
    EXPECT_FALSE(monitor.isShortcutRegistered(kControlS));
    EXPECT_TRUE(monitor.isShortcutRegistered(KQSShortcut(VirtualKey::K, kControl | kShift)));
    EXPECT_TRUE(other.grab(kSKey, kXControl));
    other.ungrab(kSKey, kXControl);
}

/// Moves Num Lock from one modifier to another, as a new keymap can.
bool moveNumLock(quint8 from, quint8 to) {
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    xcb_get_modifier_mapping_reply_t *mapping =
        xcb_get_modifier_mapping_reply(c, xcb_get_modifier_mapping(c), nullptr);
    if (mapping == nullptr) {
        xcb_disconnect(c);
        return false;
    }
    const int per = mapping->keycodes_per_modifier;
    std::vector<xcb_keycode_t> keys(xcb_get_modifier_mapping_keycodes(mapping),
                                    xcb_get_modifier_mapping_keycodes(mapping) + 8 * per);
    std::free(mapping);
    bool moved = false;
    for (int i = 0; i < per; ++i) {
        if (keys[from * per + i] == kNumLockKey) {
            keys[from * per + i] = 0;
            moved = true;
        }
    }
    for (int i = 0; i < per && moved; ++i) {
        if (keys[to * per + i] == 0) {
            keys[to * per + i] = kNumLockKey;
            break;
        }
    }
    xcb_set_modifier_mapping_reply_t *set =
        xcb_set_modifier_mapping_reply(c, xcb_set_modifier_mapping(c, quint8(per), keys.data()), nullptr);
    const bool ok = moved && set != nullptr && set->status == XCB_MAPPING_STATUS_SUCCESS;
    std::free(set);
    xcb_disconnect(c);
    return ok;
}

TEST_F(KQSShortcutMonitorTest, KeysAreTakenAgainAfterTheKeymapChanges) {
    registerControlS();
    // Num Lock on Mod3: the variants taken for Mod2 no longer match.
    ASSERT_TRUE(moveNumLock(4, 5));
    QTest::qWait(200);
    user.tap(kNumLockKey);
    pressControlS();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, 3000));
    user.tap(kNumLockKey);
    EXPECT_TRUE(moveNumLock(5, 4));
    QTest::qWait(200);

    // Layouts name the keys differently; the hot key stays where it is on the keyboard.
    for (const QStringList &layout :
         {QStringList{QStringLiteral("us"), QStringLiteral("-variant"), QStringLiteral("dvorak")},
          QStringList{QStringLiteral("ru,us")}, QStringList{QStringLiteral("ru")}}) {
        SCOPED_TRACE(layout.join(' ').toStdString());
        ASSERT_EQ(
            test::runProcess(QStringLiteral("setxkbmap"), QStringList{QStringLiteral("-layout")} + layout)
                .exitCode,
            0);
        QTest::qWait(200);
        const int before = fired;
        pressControlS();
        EXPECT_TRUE(QTest::qWaitFor([&] { return fired == before + 1; }, 3000));
    }
    EXPECT_EQ(test::runProcess(QStringLiteral("setxkbmap"), {QStringLiteral("-layout"), QStringLiteral("us")})
                  .exitCode,
              0);
    EXPECT_TRUE(notices.isEmpty());
}

TEST(KQSShortcutMonitorOptionRoute, IsNeverTakenHere) {
    EXPECT_FALSE(KQSShortcutMonitor::optionModifierInvalidInCurrentSystem());
    EXPECT_TRUE(KQSShortcutMonitor::accessibilityIsEnabled());
    KQSShortcutMonitor monitor;
    // The key-down route's dispatch itself: the Option hot key's action, unless paused.
    int fired = 0;
    const KQSShortcut optionK(VirtualKey::K, 0x80000);
    ASSERT_TRUE(monitor.registerShortcut(optionK, [&] { ++fired; }));
    EXPECT_FALSE(monitor.hasKeyDownSource());
    EXPECT_TRUE(monitor.handleOptionFlags(0x80000 | 0x100, VirtualKey::K));
    EXPECT_FALSE(monitor.handleOptionFlags(0x80000 | 0x20000, VirtualKey::K));
    monitor.pauseMonitorShortcut(optionK);
    EXPECT_FALSE(monitor.handleOptionFlags(0x80000, VirtualKey::K));
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, 1000));
}

} // namespace
} // namespace velmora
