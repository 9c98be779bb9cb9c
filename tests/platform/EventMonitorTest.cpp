#include "platform/input/EventMonitor.h"

#include "platform/input/KeyCodeTable.h"
#include "platform/input/ModifierFlags.h"
#include "platform/input/VirtualKey.h"
#include "support/OtherClient.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct Seen {
    EventType type;
    quint16 keyCode;
    quint64 flags;
    friend bool operator==(const Seen &, const Seen &) = default;
    friend std::ostream &operator<<(std::ostream &out, const Seen &seen) {
        return out << int(seen.type) << '/' << seen.keyCode << '/' << std::hex << seen.flags << std::dec;
    }
};

Seen seen(const InputEvent &event) {
    return {event.type, event.keyCode, event.modifierFlags & ModifierFlag::Modifiers};
}

// Our own window, which notes the keys and clicks that get through to it.
class Target : public QWidget {
public:
    QList<int> keys;
    int clicks = 0;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
    void mousePressEvent(QMouseEvent *) override { ++clicks; }
};

// Holds back each key press and release of the server, as Qt's accessibility bridge does under a screen
// reader, and sends the window a copy of it a moment later: not spontaneous, without a time stamp.
class CopyingBridge : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!event->spontaneous() ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
            return false;
        }
        const auto *key = static_cast<QKeyEvent *>(event);
        QCoreApplication::postEvent(watched, new QKeyEvent(key->type(), key->key(), key->modifiers(),
                                                           key->nativeScanCode(), key->nativeVirtualKey(),
                                                           key->nativeModifiers(), key->text(),
                                                           key->isAutoRepeat(), key->count()));
        return true;
    }
};

quint8 keycodeOf(quint16 virtualKey) {
    return KeyCodeTable::keycodeForVirtualKey(virtualKey).value();
}

class EventMonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(other.isOpen());
        ASSERT_TRUE(monitor.canMonitorGlobally());
        target.setGeometry(80, 80, 320, 240);
        target.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
        focusOurs();
    }

    void focusOurs() {
        other.focus(static_cast<quint32>(target.windowHandle()->winId()));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == target.windowHandle(); }, 5000));
    }
    void focusOther() { other.focus(); }

    void tap(quint16 virtualKey) { other.tap(keycodeOf(virtualKey)); }

    QPoint ourCentre() const { return target.mapToGlobal(target.rect().center()); }

    test::OtherClient other;
    EventMonitor monitor;
    Target target;
    QObject owner;
};

const Seen kDownA{EventType::KeyDown, VirtualKey::A, 0}, kUpA{EventType::KeyUp, VirtualKey::A, 0},
    kDownS{EventType::KeyDown, VirtualKey::S, 0}, kUpS{EventType::KeyUp, VirtualKey::S, 0},
    kDownD{EventType::KeyDown, VirtualKey::D, 0}, kUpD{EventType::KeyUp, VirtualKey::D, 0};

// Which way an event goes is decided as it is read; so each step waits for its event before the focus or the
// pointer moves on, as a user's hand would be slower anyway, and neighbouring steps differ in key or button.
// Each list is checked once a later event has come the same way, so that nothing can still be on its way.
TEST_F(EventMonitorTest, AKeyReachesGlobalOrLocalMonitorsNeverBoth) {
    QList<Seen> global, local;
    monitor.addGlobalMonitor(EventMaskBits::Keys, &owner, [&](const InputEvent &e) { global << seen(e); });
    monitor.addLocalMonitor(EventMaskBits::Keys, &owner, [&](const InputEvent &e) {
        local << seen(e);
        return true;
    });

    tap(VirtualKey::A);
    ASSERT_TRUE(QTest::qWaitFor([&] { return local.contains(kUpA); }, 5000));
    focusOther();
    tap(VirtualKey::S);
    ASSERT_TRUE(QTest::qWaitFor([&] { return global.contains(kUpS); }, 5000));
    focusOurs();
    tap(VirtualKey::D);
    ASSERT_TRUE(QTest::qWaitFor([&] { return local.contains(kUpD); }, 5000));
    focusOther();
    tap(VirtualKey::A);
    ASSERT_TRUE(QTest::qWaitFor([&] { return global.contains(kUpA); }, 5000));

    EXPECT_EQ(local, (QList<Seen>{kDownA, kUpA, kDownD, kUpD}));
    EXPECT_EQ(global, (QList<Seen>{kDownS, kUpS, kDownA, kUpA}));
    EXPECT_EQ(target.keys, (QList<int>{Qt::Key_A, Qt::Key_D}));
}

TEST_F(EventMonitorTest, LocalMonitorsRunNewestFirstAndMaySwallow) {
    QList<Seen> older, newer;
    monitor.addLocalMonitor(EventMaskBits::Keys, &owner, [&](const InputEvent &e) {
        older << seen(e);
        return true;
    });
    monitor.addLocalMonitor(EventMaskBits::Keys, &owner, [&](const InputEvent &e) {
        newer << seen(e);
        return e.keyCode != VirtualKey::A;
    });

    tap(VirtualKey::A);
    tap(VirtualKey::S);
    ASSERT_TRUE(QTest::qWaitFor([&] { return older.contains(kUpS); }, 5000));
    EXPECT_EQ(newer, (QList<Seen>{kDownA, kUpA, kDownS, kUpS}));
    EXPECT_EQ(older, (QList<Seen>{kDownS, kUpS}));
    EXPECT_EQ(target.keys, QList<int>{Qt::Key_S});
}

TEST_F(EventMonitorTest, AClickReachesGlobalOrLocalMonitorsNeverBoth) {
    QList<InputEvent> global, local;
    monitor.addGlobalMonitor(EventMaskBits::MouseDown, &owner, [&](const InputEvent &e) { global << e; });
    monitor.addLocalMonitor(EventMaskBits::MouseDown, &owner, [&](const InputEvent &e) {
        local << e;
        return false; // swallowed: the widget never gets it
    });

    const QPoint elsewhere = other.centre();
    other.click(elsewhere, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return global.size() == 1; }, 5000));
    other.click(ourCentre(), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return local.size() == 1; }, 5000));
    other.click(elsewhere + QPoint(5, 5), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return global.size() == 2; }, 5000));
    other.click(ourCentre() + QPoint(5, 5), 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return local.size() == 2; }, 5000));

    EXPECT_EQ(global.at(0).type, EventType::LeftMouseDown);
    EXPECT_EQ(global.at(0).location, elsewhere);
    EXPECT_EQ(global.at(1).location, elsewhere + QPoint(5, 5));
    EXPECT_EQ(local.at(0).type, EventType::RightMouseDown);
    EXPECT_EQ(local.at(0).location, ourCentre());
    EXPECT_EQ(local.at(1).location, ourCentre() + QPoint(5, 5));
    EXPECT_EQ(global.size(), 2);
    EXPECT_EQ(target.clicks, 0);
}

// The same keys typed into another program and into ours give the same events.
TEST_F(EventMonitorTest, ModifierKeysChangeFlagsOnBothRoads) {
    const quint8 control = keycodeOf(VirtualKey::Control), shift = keycodeOf(VirtualKey::RightShift);
    const quint8 a = keycodeOf(VirtualKey::A);
    const auto type = [&] {
        other.press(control);
        other.tap(a);
        other.release(control);
        other.press(shift);
        other.release(shift);
        tap(VirtualKey::S);
    };
    const QList<Seen> expected{
        {EventType::FlagsChanged, VirtualKey::Control, ModifierFlag::Control},
        {EventType::KeyDown, VirtualKey::A, ModifierFlag::Control},
        {EventType::KeyUp, VirtualKey::A, ModifierFlag::Control},
        {EventType::FlagsChanged, VirtualKey::Control, 0},
        {EventType::FlagsChanged, VirtualKey::RightShift, ModifierFlag::Shift},
        {EventType::FlagsChanged, VirtualKey::RightShift, 0},
        kDownS,
        kUpS,
    };
    const EventMask mask = EventMaskBits::Keys | EventMaskBits::FlagsChanged;

    QList<Seen> global, local;
    monitor.addGlobalMonitor(mask, &owner, [&](const InputEvent &e) { global << seen(e); });
    monitor.addLocalMonitor(mask, &owner, [&](const InputEvent &e) {
        local << seen(e);
        return true;
    });
    type();
    ASSERT_TRUE(QTest::qWaitFor([&] { return local.size() == expected.size(); }, 5000));
    EXPECT_EQ(local, expected);
    focusOther();
    type();
    ASSERT_TRUE(QTest::qWaitFor([&] { return global.size() == expected.size(); }, 5000));
    EXPECT_EQ(global, expected);
}

TEST_F(EventMonitorTest, MonitorsEndWithTheirOwnerEvenFromTheirOwnHandler) {
    auto *doomed = new QObject;
    auto *quitter = new QObject;
    int doomedCalls = 0, quitterCalls = 0;
    QList<Seen> survivor;
    const MonitorToken doomedToken =
        monitor.addLocalMonitor(EventMaskBits::KeyDown, doomed, [&](const InputEvent &) {
            ++doomedCalls;
            delete doomed; // the handler's owner goes while the handler runs
            return true;
        });
    MonitorToken quitterToken;
    quitterToken = monitor.addLocalMonitor(EventMaskBits::KeyDown, quitter, [&](const InputEvent &) {
        ++quitterCalls;
        monitor.removeMonitor(quitterToken);
        return true;
    });
    monitor.addLocalMonitor(EventMaskBits::KeyDown, &owner, [&](const InputEvent &e) {
        survivor << seen(e);
        return true;
    });
    tap(VirtualKey::A);
    tap(VirtualKey::S);
    ASSERT_TRUE(QTest::qWaitFor([&] { return survivor.size() == 2; }, 5000));
    EXPECT_EQ(doomedCalls, 1);
    EXPECT_EQ(quitterCalls, 1);
    EXPECT_FALSE(monitor.isActive(doomedToken));
    EXPECT_FALSE(monitor.isActive(quitterToken));
    EXPECT_EQ(monitor.count(), 1);
    delete quitter;

    // A global monitor that ends its owner, and then none left: the raw input connection closes.
    auto *watcher = new QObject;
    int watcherCalls = 0;
    monitor.addGlobalMonitor(EventMaskBits::KeyDown, watcher, [&](const InputEvent &) {
        ++watcherCalls;
        delete watcher;
    });
    focusOther();
    tap(VirtualKey::A);
    ASSERT_TRUE(QTest::qWaitFor([&] { return watcherCalls == 1; }, 5000));
    tap(VirtualKey::S);
    QTest::qWait(100); // kept fixed: what is shown is that no second call comes
    EXPECT_EQ(watcherCalls, 1);
    EXPECT_EQ(monitor.count(), 1);
}

// A menu, a pop-up list and a file dialog keep their own keys, even from a monitor that would swallow
// them all; once they are gone, the monitors see the keys again.
TEST_F(EventMonitorTest, AnOpenMenuPopUpListOrFileDialogKeepsItsKeys) {
    QList<Seen> global, local;
    const EventMask mask = EventMaskBits::Keys | EventMaskBits::FlagsChanged;
    monitor.addGlobalMonitor(mask, &owner, [&](const InputEvent &e) { global << seen(e); });
    monitor.addLocalMonitor(mask, &owner, [&](const InputEvent &e) {
        local << seen(e);
        return false;
    });
    // Away from where the menu opens, so that no item is under the pointer.
    other.moveTo(ourCentre() + QPoint(600, 300));
    other.sync();
    const auto popupOpen = [] { return QApplication::activePopupWidget() != nullptr; };

    QMenu menu(&target);
    QAction *one = menu.addAction(QStringLiteral("one"));
    QAction *two = menu.addAction(QStringLiteral("two"));
    QAction *chosen = nullptr;
    QObject::connect(&menu, &QMenu::triggered, [&](QAction *action) { chosen = action; });
    menu.popup(target.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitFor(popupOpen, 5000));
    tap(VirtualKey::DownArrow);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.activeAction() == one; }, 5000));
    tap(VirtualKey::DownArrow);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu.activeAction() == two; }, 5000));
    tap(VirtualKey::Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chosen == two; }, 5000));
    EXPECT_FALSE(menu.isVisible());
    menu.popup(target.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitFor(popupOpen, 5000));
    tap(VirtualKey::Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !menu.isVisible(); }, 5000));

    QComboBox box(&target);
    box.addItems({QStringLiteral("first"), QStringLiteral("second")});
    box.show();
    box.showPopup();
    ASSERT_TRUE(QTest::qWaitFor(popupOpen, 5000));
    tap(VirtualKey::DownArrow);
    tap(VirtualKey::Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.currentIndex() == 1 && !popupOpen(); }, 5000));

    QFileDialog dialog(&target);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, 5000));
    other.focus(static_cast<quint32>(dialog.windowHandle()->winId()));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == dialog.windowHandle(); }, 5000));
    tap(VirtualKey::Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 5000));
    // The window manager hands the focus back in its own time: until then an A may go the global way.
    focusOurs();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            tap(VirtualKey::A);
            QTest::qWait(50); // kept fixed: a tap goes out again this often until one reaches us
            return local.contains(kDownA);
        },
        5000));
    // The release of a key that closed a menu or the dialog comes after it, to the window under it.
    const auto onlyA = [](const QList<Seen> &events) {
        return std::all_of(events.begin(), events.end(), [](const Seen &event) {
            return event.type != EventType::KeyDown || event == kDownA;
        });
    };
    EXPECT_TRUE(onlyA(local)) << ::testing::PrintToString(local);
    // The global monitors watch what the menus keep, as they watch other programs' keys.
    for (const quint16 code : {VirtualKey::DownArrow, VirtualKey::Return, VirtualKey::Escape}) {
        EXPECT_TRUE(global.contains(Seen{EventType::KeyDown, code, 0})) << code;
    }
    EXPECT_FALSE(global.contains(kDownA)) << ::testing::PrintToString(global);
    EXPECT_TRUE(target.keys.isEmpty());
}

TEST_F(EventMonitorTest, AKeyThatTheAccessibilityBridgeCopiesIsJudgedOnce) {
    // The bridge puts its filter in front whenever a listener comes, so it may run before this filter or
    // after.
    for (const bool bridgeInFront : {false, true}) {
        SCOPED_TRACE(bridgeInFront ? "bridge in front" : "bridge behind");
        EventMonitor events;
        CopyingBridge bridge;
        QList<Seen> local;
        QList<double> times;
        bool swallowS = true;
        if (!bridgeInFront) {
            qApp->installEventFilter(&bridge);
        }
        events.addLocalMonitor(
            EventMaskBits::Keys | EventMaskBits::FlagsChanged, &owner, [&](const InputEvent &e) {
                local << seen(e);
                times << e.timestamp;
                return !(swallowS && e.type == EventType::KeyDown && e.keyCode == VirtualKey::S);
            });
        if (bridgeInFront) {
            qApp->installEventFilter(&bridge);
        }
        target.keys.clear();
        for (const quint16 key : {VirtualKey::A, VirtualKey::S, VirtualKey::D}) {
            tap(key);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return local.size() >= 6 && target.keys.size() >= 2; }, 5000));
        // A swallowed key that no copy followed does not hold back a later one that goes through.
        swallowS = false;
        tap(VirtualKey::S);
        ASSERT_TRUE(QTest::qWaitFor([&] { return target.keys.size() >= 3; }, 5000));
        QTest::qWait(100); // kept fixed: time for copies that should not come
        // In front, the bridge hands on a release only as its copy, after the presses that came since.
        const auto count = [&](const Seen &event) { return local.count(event); };
        EXPECT_EQ(local.size(), 8) << ::testing::PrintToString(local);
        for (const Seen &event : {kDownA, kUpA, kDownD, kUpD}) {
            EXPECT_EQ(count(event), 1) << event;
        }
        EXPECT_EQ(count(kDownS), 2);
        EXPECT_EQ(target.keys, (QList<int>{Qt::Key_A, Qt::Key_D, Qt::Key_S}));
        EXPECT_TRUE(std::none_of(times.begin(), times.end(), [](double time) { return time == 0; }));
        qApp->removeEventFilter(&bridge);
    }
}

// A key held down repeats as a let-go and a press of one moment; Qt, looking ahead for that press, may take
// the let-go for a real one when the program is busy. The press is a repeat all the same; one of a later
// moment is a new press.
TEST_F(EventMonitorTest, AHeldKeysPressAtTheMomentOfItsLetGoIsARepeat) {
    QList<bool> repeats;
    monitor.addLocalMonitor(EventMaskBits::KeyDown, &owner, [&](const InputEvent &event) {
        if (event.keyCode == VirtualKey::A) {
            repeats << event.isRepeat;
        }
        return true;
    });
    const auto send = [&](QEvent::Type type, quint64 time) {
        QKeyEvent event(type, Qt::Key_A, Qt::NoModifier, keycodeOf(VirtualKey::A), 'a', 0,
                        QStringLiteral("a"));
        event.setTimestamp(time);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(&target, &event);
    };
    send(QEvent::KeyPress, 1000);
    send(QEvent::KeyRelease, 1500);
    send(QEvent::KeyPress, 1500);
    send(QEvent::KeyRelease, 2000);
    send(QEvent::KeyPress, 2600);
    EXPECT_EQ(repeats, (QList<bool>{false, true, false}));
}

TEST_F(EventMonitorTest, MonitorsNeedAnOwnerAHandlerAndAMask) {
    EXPECT_TRUE(monitor.addGlobalMonitor(EventMaskBits::Keys, nullptr, [](const InputEvent &) {}).isNull());
    EXPECT_TRUE(monitor.addLocalMonitor(0, &owner, [](const InputEvent &) { return true; }).isNull());
    EXPECT_TRUE(monitor.addLocalMonitor(EventMaskBits::Keys, &owner, {}).isNull());
    monitor.removeMonitor(MonitorToken());
    monitor.removeMonitor(MonitorToken(12345));
    EXPECT_EQ(monitor.count(), 0);
}

} // namespace
} // namespace velmora
