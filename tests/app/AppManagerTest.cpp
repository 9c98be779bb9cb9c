#include "app/AppManager.h"

#include "account/service/AccountNotifications.h"
#include "app/ShortcutOrigin.h"
#include "foundation/bookkeeping/ObjectNotifications.h"
#include "foundation/defaults/KXCUserDefaults.h"
#include "foundation/timing/ManualClock.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/core/Notice.h"
#include "platform/input/EventMonitor.h"
#include "platform/input/ModifierFlags.h"
#include "platform/input/VirtualKey.h"
#include "platform/workspace/Workspace.h"
#include "shortcut/KQSShortcutMonitor.h"
#include "support/ForeignProgram.h"
#include "support/Keycodes.h"
#include "support/LoopbackHttpServer.h"
#include "support/OtherClient.h"
#include "support/Windows.h"
#include "usage/AppCenter.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace test;
constexpr quint64 kControl = ModifierFlag::Control;
constexpr quint64 kShift = ModifierFlag::Shift;

/// A plain window in place of the quick-reply window.
class PlainReplyWindow : public QuickReplyWindow {
public:
    PlainReplyWindow() {
        // Frameless and without a task-bar entry, as the quick-reply window is.
        m_window.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        m_window.setWindowTitle(QStringLiteral("quick reply"));
        m_window.resize(400, 250);
    }
    QWidget *window() override { return &m_window; }
    void showWindow() override {
        m_window.show();
        m_window.raise();
        m_window.activateWindow();
        Workspace::shared().activate(quint32(m_window.winId()), &m_window, [](bool) {});
    }
    void close() override {
        ++closed;
        m_window.hide();
    }
    int closed = 0;

private:
    QWidget m_window;
};

InputEvent key(quint16 code, EventType type = EventType::KeyDown, bool repeat = false) {
    InputEvent event;
    event.type = type;
    event.keyCode = code;
    event.isRepeat = repeat;
    return event;
}

class AppManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        KXCUserDefaults::share().removeObjectForKey(ConfigModel::kDefaultsKey);
        Notice::setSink([this](const QString &line) { notices << line; });
        AnalyticsClient::Options options;
        options.endpoint = test::LoopbackHttpServer::deadUrl();
        options.flushDelay = std::chrono::hours(24);
        analytics = std::make_unique<AnalyticsClient>(options);
        AppCenter::setClient(analytics.get());
        manager = std::make_unique<AppManager>(AppManager::Options{&events, &shortcuts, nullptr, &clock});
        AppManager::Providers providers;
        providers.replyWindow = [this] {
            auto made = std::make_unique<PlainReplyWindow>();
            reply = made.get();
            return made;
        };
        providers.iCloudBackup = [this] { ++backups; };
        manager->setProviders(providers);
    }
    void TearDown() override {
        manager.reset();
        AppCenter::setClient(nullptr);
        Notice::setSink({});
    }

    /// Writes a record as a restore does, bypassing the controller.
    static void storeBehindItsBack(const std::function<void(ConfigModel &)> &change) {
        ConfigModel record = ConfigModel::defaultConfig();
        change(record);
        record.store();
    }

    QStringList sentEvents() const {
        QStringList names;
        for (const AnalyticsEvent &event : analytics->queuedEvents()) {
            names << event.name;
        }
        return names;
    }

    [[nodiscard]] bool visible() const { return reply != nullptr && reply->window()->isVisible(); }

    ManualClock clock;
    EventMonitor events;
    KQSShortcutMonitor shortcuts{&events};
    std::unique_ptr<AnalyticsClient> analytics;
    std::unique_ptr<AppManager> manager;
    PlainReplyWindow *reply = nullptr;
    QStringList notices;
    int backups = 0;
};

TEST_F(AppManagerTest, StoresTheWholeRecordAtEveryChange) {
    // Before the stored record has been read, a change is not stored over it.
    EXPECT_FALSE(manager->isObservingConfig());
    manager->changeConfig([](ConfigModel &config) { config.autoCloud = true; });
    EXPECT_EQ(ConfigModel::stored(), std::nullopt);

    // First start: the defaults, stored at once, then observed.
    manager->loadConfig();
    EXPECT_TRUE(manager->isObservingConfig());
    EXPECT_EQ(manager->config(), ConfigModel::defaultConfig());
    EXPECT_EQ(ConfigModel::stored(), ConfigModel::defaultConfig());

    int changes = 0;
    QObject::connect(manager.get(), &AppManager::configChanged, manager.get(), [&] { ++changes; });
    manager->changeConfig([](ConfigModel &config) {
        config.numberFlags = kShift;
        config.shortcutHotKey =
            HotkeyModel::hotkeyWithKeyCode(VirtualKey::K, kControl | kShift, QStringLiteral("k"));
    });
    EXPECT_EQ(ConfigModel::stored(), manager->config());
    EXPECT_EQ(ConfigModel::stored()->numberFlags, kShift);
    manager->changeConfig([](ConfigModel &config) { config.shortcutHotKey.reset(); });
    EXPECT_FALSE(ConfigModel::stored()->shortcutHotKey.has_value());
    EXPECT_EQ(changes, 2);
    manager->kvo(false);
    manager->changeConfig([](ConfigModel &config) { config.numberFlags = kControl; });
    EXPECT_EQ(ConfigModel::stored()->numberFlags, kShift);
    EXPECT_EQ(changes, 3);
    manager->kvo(true);
    manager->changeConfig([](ConfigModel &config) { config.numberFlags = kControl; });
    EXPECT_EQ(ConfigModel::stored()->numberFlags, kControl);

    // A later start reads what was stored.
    AppManager later(AppManager::Options{&events, &shortcuts, nullptr, &clock});
    later.loadConfig();
    EXPECT_EQ(later.config(), manager->config());
    EXPECT_TRUE(notices.isEmpty());
}

TEST_F(AppManagerTest, AStoredRecordThatDoesNotReadIsSaidAndKeptUntilTheNextChange) {
    const QByteArray damaged("bplist00 not a settings record");
    KXCUserDefaults::share().setObject(PlistValue(damaged), ConfigModel::kDefaultsKey);
    manager->loadConfig();
    EXPECT_EQ(manager->config(), ConfigModel::defaultConfig());
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].startsWith(QStringLiteral("Velmora: the stored settings cannot be read")));
    EXPECT_EQ(KXCUserDefaults::share().dataForKey(ConfigModel::kDefaultsKey), damaged);

    manager->changeConfig([](ConfigModel &config) { config.shortcutFollow = false; });
    ASSERT_TRUE(ConfigModel::stored().has_value());
    EXPECT_FALSE(ConfigModel::stored()->shortcutFollow);
}

TEST_F(AppManagerTest, ARestoredRecordArmsOrStopsTheOneCloudBackupTimer) {
    manager->load();
    EXPECT_EQ(manager->autoCloudTimer(), nullptr);

    // A restore switches the automatic backup on, and brings another hot key.
    storeBehindItsBack([](ConfigModel &config) {
        config.autoCloud = true;
        config.shortcutHotKey =
            HotkeyModel::hotkeyWithKeyCode(VirtualKey::K, kControl | kShift, QStringLiteral("k"));
    });
    manager->reloadConfig();
    EXPECT_TRUE(manager->config().autoCloud);
    EXPECT_EQ(shortcuts.registeredShortcuts(),
              QList<KQSShortcut>{KQSShortcut(VirtualKey::K, kControl | kShift)});
    WeakTimer *timer = manager->autoCloudTimer();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->repeats());
    EXPECT_EQ(timer->interval(), AppManager::kAutoCloudInterval);

    // Told again, by a second restore or the Backup page: still the one timer.
    manager->reloadConfig();
    postNotificationWithName(AppManager::kAutoCloudBackupChanged);
    EXPECT_EQ(manager->autoCloudTimer(), timer);
    clock.advance(599'000);
    EXPECT_EQ(backups, 0);
    clock.advance(1'000);
    EXPECT_EQ(backups, 1);
    clock.advance(1'200'000);
    EXPECT_EQ(backups, 3);

    // A restore that switches it off stops it: the cloud copy is left alone.
    storeBehindItsBack([](ConfigModel &config) { config.autoCloud = false; });
    manager->reloadConfig();
    EXPECT_EQ(manager->autoCloudTimer(), nullptr);
    clock.advance(3'600'000);
    EXPECT_EQ(backups, 3);

    // The Backup page's switch works the same way.
    manager->changeConfig([](ConfigModel &config) { config.autoCloud = true; });
    postNotificationWithName(AppManager::kAutoCloudBackupChanged);
    ASSERT_NE(manager->autoCloudTimer(), nullptr);
    clock.advance(600'000);
    EXPECT_EQ(backups, 4);
}

TEST_F(AppManagerTest, HotKeyAndFunctionKeyToggleOnceAlsoInOurOwnWindow) {
    manager->load();
    manager->changeConfig([](ConfigModel &config) { config.shortcutFnHotkey = VirtualKey::F5; });
    // The window is made once the loop is idle.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply != nullptr; }, 5000));
    // Keys come through XTEST, as typed; the other program's window is in front when they do.
    test::OtherClient user;
    ASSERT_TRUE(user.isOpen());
    test::ForeignProgram other;
    const quint32 front = other.showWindow();
    ASSERT_NE(front, 0u);
    // Active as the window manager sees it, as a user's click makes it.
    auto bringUserToFront = [&] {
        std::optional<bool> active;
        Workspace::shared().activate(front, manager.get(), [&](bool ok) { active = ok; });
        return QTest::qWaitFor([&] { return active.has_value(); }, 3000) && *active;
    };
    ASSERT_TRUE(bringUserToFront());

    // The hot key, pressed in another program: that program is the paste target.
    user.press(keycode::Control);
    user.tap(keycode::S);
    user.release(keycode::Control);
    ASSERT_TRUE(QTest::qWaitFor([&] { return visible(); }, 3000));
    ASSERT_TRUE(manager->preActiveApp().has_value());
    EXPECT_EQ(manager->preActiveApp()->window, front);
    ASSERT_TRUE(QTest::qWaitForWindowActive(reply->window(), 3000));

    // In our own window the function key arrives there, and closes it once however long it is held.
    user.press(keycode::F5);
    QTest::qWait(800); // kept fixed: this is how long the key is held, while the server repeats it
    user.release(keycode::F5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !visible(); }, 3000));
    QTest::qWait(200); // kept fixed: what is shown is that it does not open again
    EXPECT_FALSE(visible());
    EXPECT_EQ(reply->closed, 1);

    // The function key in another program opens it; the hot key closes it again.
    ASSERT_TRUE(bringUserToFront());
    user.tap(keycode::F5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return visible(); }, 3000));
    ASSERT_TRUE(QTest::qWaitForWindowActive(reply->window(), 3000));
    user.press(keycode::Control);
    user.tap(keycode::S);
    user.release(keycode::Control);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !visible(); }, 3000));
    // Our own window was never the target.
    EXPECT_EQ(manager->preActiveApp()->window, front);

    // Lets go of the hot key at exit, for a process that starts next.
    EXPECT_FALSE(other.grab(keycode::S, xmask::Control));
    manager->shutdown();
    EXPECT_TRUE(other.grab(keycode::S, xmask::Control));
}

TEST_F(AppManagerTest, TheFunctionKeyAndTheDoubleTapReachThroughAnOpenMenu) {
    manager->load();
    manager->changeConfig([](ConfigModel &config) {
        config.shortcutFnHotkey = VirtualKey::F5;
        config.shortcutDoubleFlags = kControl;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return reply != nullptr; }, 5000));
    test::OtherClient user;
    ASSERT_TRUE(user.isOpen());
    manager->showShortcut();
    ASSERT_TRUE(QTest::qWaitForWindowActive(reply->window(), 3000));
    QMenu menu;
    menu.addAction(QStringLiteral("one"));
    const auto openMenu = [&] {
        menu.popup(reply->window()->mapToGlobal(QPoint(10, 10)));
        return QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 3000);
    };
    ASSERT_TRUE(openMenu());
    user.tap(keycode::F5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !visible(); }, 3000));
    menu.close();

    ASSERT_TRUE(openMenu());
    user.tap(keycode::Control);
    QTest::qWait(120); // kept fixed: a second press this soon after the first would be a bounce
    user.tap(keycode::Control);
    EXPECT_TRUE(QTest::qWaitFor([&] { return visible(); }, 3000));
    // The menu keeps its Esc: it closes, and the window stays.
    if (!menu.isVisible()) {
        ASSERT_TRUE(openMenu());
    }
    user.tap(keycode::Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu.isVisible(); }, 3000));
    QTest::qWait(200); // kept fixed: what is shown is that the window does not close
    EXPECT_TRUE(visible());
}

// A program that is ending, or another's trial grab, may hold the combination for a moment at start-up.
TEST_F(AppManagerTest, AHotKeyHeldElsewhereAtStartIsTakenOnceItIsLetGo) {
    test::ForeignProgram other;
    ASSERT_TRUE(other.grab(keycode::S, xmask::Control));
    manager->load();
    EXPECT_TRUE(std::any_of(notices.begin(), notices.end(), [](const QString &line) {
        return line.contains(QStringLiteral("held by another"));
    }));
    other.ungrab(keycode::S, xmask::Control);
    ASSERT_TRUE(other.waitHeld(keycode::S, xmask::Control));

    test::OtherClient user;
    ASSERT_TRUE(user.isOpen());
    user.press(keycode::Control);
    user.tap(keycode::S);
    user.release(keycode::Control);
    EXPECT_TRUE(QTest::qWaitFor([&] { return visible(); }, 3000));
}

TEST_F(AppManagerTest, KeyHandlerSwallowsEscAndTheFunctionKeyOnly) {
    manager->loadConfig();
    manager->changeConfig([](ConfigModel &config) { config.shortcutFnHotkey = VirtualKey::F5; });
    manager->showShortcut();
    ASSERT_TRUE(visible());

    EXPECT_TRUE(manager->keyEvent(key(VirtualKey::F5, EventType::KeyUp), true));
    EXPECT_FALSE(manager->keyEvent(key(VirtualKey::F5, EventType::KeyDown, true), true));
    EXPECT_TRUE(visible());
    EXPECT_TRUE(manager->keyEvent(key(VirtualKey::A), true));
    EXPECT_TRUE(manager->keyEvent(key(VirtualKey::S), true));

    // An open menu keeps its own Esc; otherwise Esc closes the window and goes no further.
    QMenu menu;
    menu.addAction(QStringLiteral("item"));
    menu.popup(QPoint(50, 50));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == &menu; }, 3000));
    EXPECT_TRUE(manager->keyEvent(key(VirtualKey::Escape), true));
    EXPECT_TRUE(visible());
    menu.close();
    EXPECT_FALSE(manager->keyEvent(key(VirtualKey::Escape), true));
    EXPECT_FALSE(visible());
    // Also when the window is not on screen, which then has nothing to close.
    EXPECT_FALSE(manager->keyEvent(key(VirtualKey::Escape), true));
    EXPECT_EQ(reply->closed, 1);

    // With the function key off, the A key (code 0) is only a key.
    manager->changeConfig([](ConfigModel &config) { config.shortcutFnHotkey = 0; });
    EXPECT_TRUE(manager->keyEvent(key(VirtualKey::A), false));
    EXPECT_FALSE(visible());
}

TEST_F(AppManagerTest, DoubleTapOfTheChosenModifierToggles) {
    manager->loadConfig();
    manager->changeConfig([](ConfigModel &config) { config.shortcutDoubleFlags = kControl; });
    auto change = [&](quint64 flags, double time) {
        InputEvent event;
        event.type = EventType::FlagsChanged;
        event.modifierFlags = flags;
        event.timestamp = time;
        manager->maskFlagsChanged(event);
    };
    change(kControl, 10.0);
    change(0, 10.1);
    change(kControl, 10.3);
    EXPECT_TRUE(visible());
    change(0, 10.4);
    // A key typed between the taps makes them none.
    change(kControl, 20.0);
    change(0, 20.1);
    manager->keyEvent(key(VirtualKey::S), false);
    change(kControl, 20.3);
    EXPECT_TRUE(visible());
    change(0, 20.4);
    change(kControl, 20.6);
    EXPECT_FALSE(visible());
}

TEST_F(AppManagerTest, ClicksOutsideCloseTheWindowUnlessItIsPinned) {
    manager->loadConfig();
    manager->showShortcut();
    ASSERT_TRUE(test::showAndWait(*reply->window()));
    const QRect frame = reply->window()->frameGeometry();

    manager->mouseDown(frame.center());
    manager->mouseDown(frame.topLeft());
    EXPECT_TRUE(visible());
    manager->setShortcutTop(true);
    manager->mouseDown(frame.bottomRight() + QPoint(1, 1));
    EXPECT_TRUE(visible());
    manager->setShortcutTop(false);
    // The right and bottom edges are outside.
    manager->mouseDown(QPoint(frame.x() + frame.width(), frame.center().y()));
    EXPECT_FALSE(visible());
}

TEST_F(AppManagerTest, ShowingFollowsTheLastClick) {
    manager->loadConfig();
    QWidget *window = manager->replyWC()->window();
    window->move(300, 200);

    // Before the first click the window stays where it was.
    manager->showShortcut();
    ASSERT_TRUE(test::showAndWait(*window));
    // The frame is known once the window manager has framed the window, which may come after it is exposed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry().topLeft() == QPoint(300, 200); }, 3000))
        << window->frameGeometry().x() << "," << window->frameGeometry().y();
    manager->hideShortcut();

    const QPoint click(1300, 100);
    manager->mouseDown(click);
    manager->showShortcut();
    const QRect screen = window->screen()->geometry();
    const QPoint expected = originNear(click, window->frameGeometry().size(), screen);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->frameGeometry().topLeft() == expected; }, 3000))
        << window->frameGeometry().x() << "," << window->frameGeometry().y();
    manager->hideShortcut();

    manager->changeConfig([](ConfigModel &config) { config.shortcutFollow = false; });
    manager->mouseDown(QPoint(100, 100));
    manager->showShortcut();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, 10000));
    // Nothing is to happen: give a wrong move the time to show.
    QTest::qWait(300);
    EXPECT_EQ(window->frameGeometry().topLeft(), expected);
}

TEST_F(AppManagerTest, EveryUserRecordIsAnnouncedAndSigningOutClearsIt) {
    manager->addNotifications();
    QObject observer;
    QList<QObject *> senders;
    addNotification(&observer, AccountNotifications::kUserInfoUpdate, {},
                    [&](const Notification &notification) { senders << notification.sender(); });

    const UserInfo someone(
        QVariantMap{{QStringLiteral("id"), 7}, {QStringLiteral("nickname"), QStringLiteral("Ann")}});
    manager->setUserInfo(someone);
    manager->setUserInfo(someone);
    EXPECT_EQ(manager->userInfo(), someone);
    postNotificationWithName(AccountNotifications::kLogout);
    EXPECT_FALSE(manager->userInfo().has_value());
    EXPECT_EQ(senders, (QList<QObject *>{manager.get(), manager.get(), manager.get()}));
}

QStringList titles(const QMenu *menu) {
    QStringList list;
    for (const QAction *action : menu->actions()) {
        list << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return list;
}

TEST_F(AppManagerTest, TheTrayMenuOffersWhatExists) {
    manager->loadConfig();
    manager->loadStatusItem();
    ASSERT_NE(manager->statusItem(), nullptr);
    ASSERT_NE(manager->statusMenu(), nullptr);
    EXPECT_EQ(titles(manager->statusMenu()), (QStringList{"Quick Reply", "-", "Quit"}));
    EXPECT_EQ(manager->statusMenu()->actions()[0]->shortcut(), QKeySequence(Qt::ControlModifier | Qt::Key_S));

    // With the windows of later parts, their entries come.
    QList<int> pages;
    QList<bool> updateChecks;
    AppManager::Providers providers = manager->providers();
    providers.showSetting = [&](int page) { pages << page; };
    providers.checkForUpdates = [&](bool background) { updateChecks << background; };
    manager->setProviders(providers);
    EXPECT_EQ(titles(manager->statusMenu()),
              (QStringList{"Setting", "Quick Reply", "-", "Study tutorial", "Free Apps", "Contact us", "-",
                           "Check Update", "-", "Quit"}));
    for (QAction *action : manager->statusMenu()->actions()) {
        if (action->text() != QStringLiteral("Quit") && !action->isSeparator()) {
            action->trigger();
        }
    }
    EXPECT_EQ(pages, (QList<int>{0, 2, 3, 4}));
    EXPECT_EQ(updateChecks, QList<bool>{false});
    EXPECT_TRUE(visible());
    EXPECT_EQ(sentEvents(),
              (QStringList{"菜单栏>点击设置", "菜单栏>点击快捷回复", "菜单栏>点击学习教程",
                           "菜单栏>点击免费apps", "菜单栏>点击联系我们", "菜单栏>点击检查更新"}));

    // A new hot key shows in a new menu.
    manager->changeConfig([](ConfigModel &config) {
        config.shortcutHotKey =
            HotkeyModel::hotkeyWithKeyCode(VirtualKey::K, kControl | kShift, QStringLiteral("k"));
    });
    manager->resetHotkey();
    EXPECT_EQ(manager->statusMenu()->actions()[1]->shortcut(),
              QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_K));

    manager->changeConfig([](ConfigModel &config) { config.showStatusItem = false; });
    manager->loadStatusItem();
    EXPECT_EQ(manager->statusItem(), nullptr);
}

} // namespace
} // namespace velmora
