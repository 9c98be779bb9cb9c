#include "shortcut/KQSShortcutMonitor.h"

#include "platform/core/Notice.h"
#include "platform/input/HotKeyGrabs.h"
#include "platform/input/ModifierFlags.h"
#include "platform/input/VirtualKey.h"
#include "platform/input/XBellVolume.h"
#include "support/ForeignProgram.h"
#include "support/Keycodes.h"
#include "support/MessageCapture.h"
#include "support/OtherClient.h"
#include "support/Processes.h"

#include <QTest>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace velmora {
namespace {

using namespace test;
constexpr quint64 kControl = ModifierFlag::Control;
constexpr quint64 kShift = ModifierFlag::Shift;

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
        if (((other.state() & xmask::Lock) != 0) != caps) {
            user.tap(keycode::CapsLock);
        }
        if (((other.state() & xmask::Mod2) != 0) != num) {
            user.tap(keycode::NumLock);
        }
        ASSERT_EQ((other.state() & xmask::Lock) != 0, caps);
        ASSERT_EQ((other.state() & xmask::Mod2) != 0, num);
    }

    void pressControlS() {
        user.press(keycode::Control);
        user.tap(keycode::S);
        user.release(keycode::Control);
    }

    /// Registers Control-S with an action that counts.
    void registerControlS() {
        ASSERT_TRUE(monitor.registerShortcut(kControlS, [this] { ++fired; }));
    }

    /// Nothing more happens: real time has to pass for that.
    void settle() { QTest::qWait(300); } // kept fixed: what is shown is that nothing comes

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
    user.press(keycode::Shift);
    pressControlS();
    user.release(keycode::Shift);
    user.tap(keycode::S);
    settle();
    EXPECT_EQ(fired, before);
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(KQSShortcutMonitorTest, AHeldKeyFiresOnce) {
    registerControlS();
    user.press(keycode::Control);
    user.press(keycode::S);
    // The server's own repeats, and presses of a key that is down, are repeats.
    QTest::qWait(900); // kept fixed: this is how long the key is held
    user.press(keycode::S);
    user.press(keycode::S);
    user.release(keycode::S);
    user.release(keycode::Control);
    settle();
    EXPECT_EQ(fired, 1);

    pressControlS();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 2; }, 3000));
}

TEST_F(KQSShortcutMonitorTest, AKeyThatAnotherProgramHoldsIsReportedAndLeftToIt) {
    // Held by the other program with Caps Lock only: no variant of ours may stay.
    ASSERT_TRUE(other.grab(keycode::S, xmask::Control | xmask::Lock));
    EXPECT_FALSE(monitor.registerShortcut(kControlS, [this] { ++fired; }));
    EXPECT_FALSE(monitor.isShortcutRegistered(kControlS));
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith(QStringLiteral("Velmora: the hot key ⌃S is held by another program")))
        << notices[0].toStdString();
    other.ungrab(keycode::S, xmask::Control | xmask::Lock);
    EXPECT_TRUE(other.grab(keycode::S, xmask::Control));
    other.ungrab(keycode::S, xmask::Control);

    // Once it is free, it is ours.
    registerControlS();
    EXPECT_FALSE(other.grab(keycode::S, xmask::Control));
    pressControlS();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, 3000));
}

TEST_F(KQSShortcutMonitorTest, APausedShortcutLetsGoOfItsKeyUntilItContinues) {
    registerControlS();
    monitor.pauseMonitorShortcut(kControlS);
    EXPECT_TRUE(monitor.isShortcutPaused(kControlS));
    // A recorder, or any program, now gets the key.
    ASSERT_TRUE(other.grab(keycode::S, xmask::Control));
    other.ungrab(keycode::S, xmask::Control);
    pressControlS();
    settle();
    EXPECT_EQ(fired, 0);

    monitor.continueMonitorShortcut(kControlS);
    EXPECT_FALSE(other.grab(keycode::S, xmask::Control));
    pressControlS();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, 3000));

    // Removing everything also forgets the pauses.
    monitor.pauseMonitorShortcuts({kControlS});
    monitor.unregisterAllShortcuts();
    EXPECT_TRUE(other.grab(keycode::S, xmask::Control));
    other.ungrab(keycode::S, xmask::Control);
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

    user.press(keycode::Control);
    user.press(keycode::Shift);
    user.tap(keycode::K);
    user.release(keycode::Shift);
    user.release(keycode::Control);
    pressControlS();
    EXPECT_TRUE(QTest::qWaitFor([&] { return k == 1 && replaced == 1; }, 3000));
    EXPECT_EQ(fired, 0);

    monitor.unregisterShortcut(kControlS);
    EXPECT_FALSE(monitor.isShortcutRegistered(kControlS));
    EXPECT_TRUE(monitor.isShortcutRegistered(KQSShortcut(VirtualKey::K, kControl | kShift)));
    EXPECT_TRUE(other.grab(keycode::S, xmask::Control));
    other.ungrab(keycode::S, xmask::Control);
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
        if (keys[from * per + i] == keycode::NumLock) {
            keys[from * per + i] = 0;
            moved = true;
        }
    }
    for (int i = 0; i < per && moved; ++i) {
        if (keys[to * per + i] == 0) {
            keys[to * per + i] = keycode::NumLock;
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
    // Taken again once another program can no longer have the variant with this Num Lock modifier.
    const auto takenWith = [this](quint16 numLock) {
        return other.waitHeld(keycode::S, xmask::Control | numLock, true, 5000);
    };
    // Num Lock on Mod3: the variants taken for Mod2 no longer match.
    ASSERT_TRUE(moveNumLock(4, 5));
    ASSERT_TRUE(takenWith(xmask::Mod3));
    user.tap(keycode::NumLock);
    pressControlS();
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, 3000));
    user.tap(keycode::NumLock);
    EXPECT_TRUE(moveNumLock(5, 4));
    EXPECT_TRUE(takenWith(xmask::Mod2));

    // Layouts name the keys differently; the hot key stays where it is on the keyboard.
    for (const QStringList &layout :
         {QStringList{QStringLiteral("us"), QStringLiteral("-variant"), QStringLiteral("dvorak")},
          QStringList{QStringLiteral("ru,us")}, QStringList{QStringLiteral("ru")}}) {
        SCOPED_TRACE(layout.join(' ').toStdString());
        ASSERT_EQ(
            test::runProcess(QStringLiteral("setxkbmap"), QStringList{QStringLiteral("-layout")} + layout)
                .exitCode,
            0);
        QTest::qWait(200); // kept fixed: the grabs' own connection hears of the layout, which nothing shows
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

TEST_F(KQSShortcutMonitorTest, HotKeysAreNumberedAcrossBothKindsFailuresIncluded) {
    HotKeyGrabs grabs;
    const KQSShortcut controlK(VirtualKey::K, kControl);
    const std::optional<KQSHotKey> first = KQSHotKey::registeredHotKeyWithShortcut(controlK, grabs);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->hotKeyRef, KQSHotKey::combinationOf(controlK));
    EXPECT_FALSE(first->isOptionHotKey());

    ASSERT_TRUE(other.grab(keycode::S, xmask::Control));
    HotKeyGrabs::Result result = HotKeyGrabs::Result::Taken;
    EXPECT_FALSE(KQSHotKey::registeredHotKeyWithShortcut(kControlS, grabs, &result).has_value());
    EXPECT_EQ(result, HotKeyGrabs::Result::HeldElsewhere);
    other.ungrab(keycode::S, xmask::Control);

    const KQSHotKey option =
        KQSHotKey::registeredOptionHotKeyWithShortcut(KQSShortcut(VirtualKey::K, 0x80000));
    EXPECT_TRUE(option.isOptionHotKey());
    EXPECT_EQ(option.carbonID, first->carbonID + 2);
    EXPECT_FALSE(other.grab(keycode::K, xmask::Control)); // the first one holds its key
}

/// A desktop whose alert volume cannot be read, or that has none.
class UnreadableAlertVolume : public AlertVolume {
public:
    explicit UnreadableAlertVolume(bool available) : m_available(available) {}
    [[nodiscard]] bool isAvailable() const override { return m_available; }
    Reading volume() override {
        ++reads;
        return {std::nullopt, 17};
    }
    bool setVolume(float) override {
        ++writes;
        return true;
    }
    int reads = 0;
    int writes = 0;

private:
    bool m_available;
};

// The key-down route silences the bell for its action and gives the volume back at the next ring.
TEST(KQSShortcutMonitorOptionRoute, SilencesTheAlertVolumeUntilTheNextBell) {
    XBellVolume bell;
    ASSERT_TRUE(bell.isAvailable());
    ASSERT_TRUE(bell.reportsRings());
    const std::optional<float> before = bell.volume().volume;
    ASSERT_TRUE(before.has_value());
    KQSShortcutMonitor monitor(nullptr, nullptr, &bell);
    int fired = 0;
    const KQSShortcut optionK(VirtualKey::K, 0x80000);
    ASSERT_TRUE(monitor.registerShortcut(optionK, [&] { ++fired; }));

    ASSERT_TRUE(bell.setVolume(0.5f));
    EXPECT_TRUE(monitor.handleOptionFlags(0x80000, VirtualKey::K));
    EXPECT_TRUE(monitor.isAlertVolumeMuted());
    EXPECT_EQ(bell.volume().volume, 0.0f);
    // While silenced, a further press neither reads nor changes what was saved.
    EXPECT_TRUE(monitor.handleOptionFlags(0x80000, VirtualKey::K));
    bell.ring();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !monitor.isAlertVolumeMuted(); }, 5000));
    EXPECT_EQ(bell.volume().volume, 0.5f);

    // A bell that is silent already stays so, and nothing waits for a ring.
    ASSERT_TRUE(bell.setVolume(0.0f));
    EXPECT_TRUE(monitor.handleOptionFlags(0x80000, VirtualKey::K));
    EXPECT_FALSE(monitor.isAlertVolumeMuted());
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 3; }, 1000));
    monitor.unregisterAllShortcuts();
    bell.setVolume(*before);
}

TEST(KQSShortcutMonitorOptionRoute, AnUnreadableOrMissingAlertVolumeIsLeftAlone) {
    for (const bool available : {true, false}) {
        UnreadableAlertVolume volume(available);
        test::MessageCapture capture;
        KQSShortcutMonitor monitor(nullptr, nullptr, &volume);
        int fired = 0;
        ASSERT_TRUE(monitor.registerShortcut(KQSShortcut(VirtualKey::K, 0x80000), [&] { ++fired; }));
        EXPECT_TRUE(monitor.handleOptionFlags(0x80000, VirtualKey::K));
        EXPECT_FALSE(monitor.isAlertVolumeMuted());
        EXPECT_EQ(volume.reads, available ? 1 : 0);
        EXPECT_EQ(volume.writes, 0);
        EXPECT_EQ(capture.contains(QStringLiteral("Getting alert volume got error 17")), available);
        EXPECT_TRUE(QTest::qWaitFor([&] { return fired == 1; }, 1000)); // the hot key still fires
        monitor.unregisterAllShortcuts();
    }
}

} // namespace
} // namespace velmora
