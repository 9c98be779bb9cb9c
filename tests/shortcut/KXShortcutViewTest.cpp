// The recorder on the real X server: clicks through the server's pointer, keys typed through XTEST.
#include "shortcut/KXShortcutView.h"

#include "LayoutInForce.h"
#include "platform/input/EventMonitor.h"
#include "platform/input/VirtualKey.h"
#include "shortcut/KQSLocalizedString.h"
#include "shortcut/KXShortcutManager.h"
#include "shortcut/KXShortcutViewLocalizedString.h"
#include "shortcut/ShortcutTitleButton.h"
#include "support/AccessibleTree.h"
#include "support/FixedAppearance.h"
#include "support/FixedLanguage.h"
#include "support/ForeignProgram.h"
#include "support/Keycodes.h"
#include "support/LogCapture.h"
#include "support/OtherClient.h"
#include "support/RealPointer.h"
#include "support/ScreenReaderBus.h"
#include "support/ShownHuds.h"
#include "support/Windows.h"
#include "widgets/appearance/AppearanceSource.h"
#include "widgets/appearance/WidgetTheme.h"
#include "widgets/hud/KXHud.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace velmora {
namespace {

using namespace test;

/// The contrast ratio of two opaque colours, 1 to 21; body text wants 4.5 at least.
double contrast(const QColor &a, const QColor &b) {
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// What the log says of a chord that the menu item of this title has.
QString menuItemExplanation(const char *item) {
    return KQSLocalizedString(
               QStringLiteral(
                   "This shortcut cannot be used because it is already used by the menu item ‘%@’."))
        .replace(QStringLiteral("%@"), KQSLocalizedString(QString::fromLatin1(item)));
}

constexpr quint64 kShift = 0x20000;
constexpr quint64 kControl = 0x40000;
// Keys by their place: the letters that a US keyboard has there.
constexpr quint8 kQ = 24, kW = 25, kY = 29, kU = 30, kA = 38, kBackSpace = 22, kTab = 23, kZ = 52, kV = 55;

/// What a screen reader hears on the desktop's accessibility bus while it lives: the descriptions whose new
/// text comes with their change (the text that it reads out), for the object that the bus last said has the
/// focus. It switches the bus on and asks for the events as a screen reader does, since Qt sends none
/// without either, and puts the switch back; Qt itself stays on for the rest of the process.
class ListeningScreenReader : public QObject {
    Q_OBJECT
public:
    ListeningScreenReader() : m_wasEnabled(enabled().value_or(false)) {
        setEnabled(true);
        const QDBusMessage address = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall(kBusService, kBusPath, kBusService, QStringLiteral("GetAddress")));
        if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000) ||
            address.type() != QDBusMessage::ReplyMessage || address.arguments().isEmpty()) {
            return;
        }
        m_bus = QDBusConnection::connectToBus(address.arguments().first().toString(), kConnection);
        const QString events = QStringLiteral("org.a11y.atspi.Event.");
        m_ok = m_bus.connect(QString(), QString(), events + QStringLiteral("Focus"), QStringLiteral("Focus"),
                             this, SLOT(focused(QDBusMessage))) &&
               m_bus.connect(QString(), QString(), events + QStringLiteral("Object"),
                             QStringLiteral("PropertyChange"), this, SLOT(changed(QDBusMessage))) &&
               listen(QStringLiteral("focus:")) && listen(QStringLiteral("object:"));
    }
    ~ListeningScreenReader() override {
        m_bus = QDBusConnection(QString());
        QDBusConnection::disconnectFromBus(kConnection);
        setEnabled(m_wasEnabled);
    }
    ListeningScreenReader(const ListeningScreenReader &) = delete;
    ListeningScreenReader &operator=(const ListeningScreenReader &) = delete;

    /// Qt's accessibility is on and the bus tells this reader of focus and property changes.
    [[nodiscard]] bool ok() const { return m_ok; }
    /// The bus path of the object that has the focus, as the bus last said; empty before it has said.
    [[nodiscard]] const QString &focus() const { return m_focus; }
    [[nodiscard]] const QStringList &heard() const { return m_heard; }

private Q_SLOTS:
    void focused(const QDBusMessage &message) { m_focus = message.path(); }
    void changed(const QDBusMessage &message) {
        const QVariantList args = message.arguments();
        if (args.size() < 4 || args[0].toString() != QLatin1String("accessible-description") ||
            message.path() != m_focus) {
            return;
        }
        if (const QVariant text = qvariant_cast<QDBusVariant>(args[3]).variant();
            text.typeId() == QMetaType::QString) {
            m_heard << text.toString();
        }
    }

private:
    inline static const QString kBusService = QStringLiteral("org.a11y.Bus");
    inline static const QString kBusPath = QStringLiteral("/org/a11y/bus");
    inline static const QString kConnection = QStringLiteral("screen-reader");

    /// Asks the desktop's registry for every event of that kind, as each screen reader does.
    bool listen(const QString &kind) {
        QDBusMessage request = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
        request << kind << QStringList() << QString();
        return m_bus.call(request).type() == QDBusMessage::ReplyMessage;
    }
    static QDBusInterface status() {
        return QDBusInterface(kBusService, kBusPath, QStringLiteral("org.freedesktop.DBus.Properties"));
    }
    static std::optional<bool> enabled() {
        const QDBusMessage reply = status().call(QStringLiteral("Get"), QStringLiteral("org.a11y.Status"),
                                                 QStringLiteral("IsEnabled"));
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            return std::nullopt;
        }
        return qvariant_cast<QDBusVariant>(reply.arguments().first()).variant().toBool();
    }
    static void setEnabled(bool on) {
        status().call(QStringLiteral("Set"), QStringLiteral("org.a11y.Status"), QStringLiteral("IsEnabled"),
                      QVariant::fromValue(QDBusVariant(on)));
    }

    bool m_wasEnabled;
    bool m_ok = false;
    QDBusConnection m_bus{QString()};
    QString m_focus;
    QStringList m_heard;
};

class KXShortcutViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(360, 120);
        view = new KXShortcutView(&window);
        view->setGeometry(40, 40, 240, 30);
        view->setChangedHandler([this](KXShortcutView *, const std::optional<KQSShortcut> &shortcut) {
            reports.push_back(shortcut);
        });
        ASSERT_TRUE(showAndWait(window));
        keys.focus(quint32(window.winId()));
    }
    void TearDown() override {
        KXShortcutManager::share().unregisterAllShortcuts();
        for (QWidget *w : window.findChildren<QWidget *>()) {
            KXHud::hideHUDForWindow(w->window());
        }
    }

    void click(QWidget *target) {
        ASSERT_TRUE(RealPointer::click(target->mapToGlobal(target->rect().center())));
        catchUpWithServer();
    }
    void startRecording() {
        // A toast over the window would take the click.
        KXHud::hideHUDForWindow(&window);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownHudTexts().isEmpty(); }, 3000));
        click(view->shortcutBtn());
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->isRecording(); }, 3000));
        keys.focus(quint32(window.winId()));
    }
    /// Holds the modifiers, taps the key, lets go, and lets the events arrive.
    void chord(std::initializer_list<quint8> modifiers, quint8 key) {
        keys.chord(modifiers, key);
        keys.sync();
        catchUpWithServer();
    }
    /// The chord is refused as taken, and recording goes on.
    bool refused(std::initializer_list<quint8> modifiers, quint8 key) {
        const QString taken =
            KXShortcutViewLocalizedString(QStringLiteral("Shortcut has been registered by system"));
        KXHud::hideHUDForWindow(&window);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shownHudTexts().contains(taken); }, 3000));
        chord(modifiers, key);
        return QTest::qWaitFor([&] { return shownHudTexts().contains(taken); }, 3000) && view->isRecording();
    }

    QWidget window;
    KXShortcutView *view = nullptr;
    OtherClient keys;
    std::vector<std::optional<KQSShortcut>> reports;
};

TEST_F(KXShortcutViewTest, TitlesWithoutAShortcut) {
    EXPECT_EQ(view->titleString(), KXShortcutViewLocalizedString(QStringLiteral("Click to record shortcut")));
    view->setRecording(true);
    EXPECT_EQ(view->titleString(), KXShortcutViewLocalizedString(QStringLiteral("Begin record shortcut")));
    EXPECT_TRUE(view->recoverBtn()->isVisible());
    // Both show only a picture: a screen reader says what they do.
    EXPECT_EQ(view->recoverBtn()->accessibleName(),
              KXShortcutViewLocalizedString(QStringLiteral("End editing")));
    EXPECT_EQ(view->clearBtn()->accessibleName(),
              KXShortcutViewLocalizedString(QStringLiteral("Delete shortcut")));
    view->setRecording(false);
    EXPECT_FALSE(view->clearBtn()->isVisible());
}

TEST_F(KXShortcutViewTest, RecordsAChordOnceAndTheOldHotKeyIsPausedMeanwhile) {
    int fired = 0;
    const KQSShortcut old(VirtualKey::K, kControl);
    ASSERT_TRUE(KXShortcutManager::share().registerShortcut(old, [&] { ++fired; }));
    view->setShortcut(old);
    startRecording();
    EXPECT_TRUE(KXShortcutManager::share().shortcutMonitor().isShortcutPaused(old));

    // Modifiers alone show as the title; a bare key records nothing.
    keys.press(keycode::Control);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->titleString() == QStringLiteral("⌃"); }, 2000));
    keys.release(keycode::Control);
    chord({}, keycode::S);
    EXPECT_TRUE(view->isRecording());
    EXPECT_TRUE(reports.empty());

    // The old combination does not fire while recording: it is recorded again instead.
    chord({keycode::Control}, keycode::K);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.empty(); }, 3000));
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(view->isRecording());
    EXPECT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0], old);

    startRecording();
    chord({keycode::Control}, keycode::S);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports.size() == 2; }, 3000));
    EXPECT_EQ(reports[1], KQSShortcut(VirtualKey::S, kControl));
    EXPECT_EQ(view->titleString(), QStringLiteral("⌃S"));
    // Recording over, every hot key is back.
    EXPECT_FALSE(KXShortcutManager::share().shortcutMonitor().isShortcutPaused(old));
}

TEST_F(KXShortcutViewTest, ModifiersWithDeleteEscAndTheCloseChord) {
    view->setShortcut(KQSShortcut(VirtualKey::K, kControl));
    startRecording();
    chord({}, kBackSpace);
    EXPECT_TRUE(view->isRecording());
    chord({keycode::Shift}, keycode::Escape);
    EXPECT_FALSE(view->isRecording());
    EXPECT_TRUE(reports.empty());

    startRecording();
    chord({keycode::Control}, kW);
    EXPECT_FALSE(view->isRecording());
    EXPECT_EQ(view->shortcut(), KQSShortcut(VirtualKey::K, kControl));

    startRecording();
    chord({keycode::Shift}, kBackSpace);
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_FALSE(reports[0].has_value());
    EXPECT_FALSE(view->shortcut().has_value());
}

TEST_F(KXShortcutViewTest, RefusesWhatCannotBeAHotKeyAndWhatAnotherProgramHolds) {
    startRecording();
    chord({keycode::Shift}, kA);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return shownHudTexts().contains(
                KXShortcutViewLocalizedString(QStringLiteral("Control keys are unavailable")));
        },
        3000));
    EXPECT_TRUE(view->isRecording());

    ForeignProgram other;
    ASSERT_TRUE(other.grab(keycode::K, xmask::Control | xmask::Shift));
    keys.focus(quint32(window.winId()));
    chord({keycode::Control, keycode::Shift}, keycode::K);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return shownHudTexts().contains(
                KXShortcutViewLocalizedString(QStringLiteral("Shortcut has been registered by system")));
        },
        3000));
    EXPECT_TRUE(view->isRecording());
    EXPECT_TRUE(reports.empty());
    other.ungrab(keycode::K, xmask::Control | xmask::Shift);
}

// Every application's editing chords, and the terminals' paste chord, stand in the desktop's main menu: they
// are refused as taken, and a chord beside them is recorded.
TEST_F(KXShortcutViewTest, RefusesTheEditingAndPasteChords) {
    startRecording();
    EXPECT_TRUE(refused({keycode::Control}, kV)) << "Ctrl+V";
    EXPECT_TRUE(refused({keycode::Control, keycode::Shift}, kV)) << "Ctrl+Shift+V";
    EXPECT_TRUE(refused({keycode::Control, keycode::Shift}, kZ)) << "Ctrl+Shift+Z";
    EXPECT_TRUE(refused({keycode::Control}, kA)) << "Ctrl+A";
    EXPECT_TRUE(reports.empty());
    chord({keycode::Control, keycode::Shift}, kA);
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0], KQSShortcut(VirtualKey::A, kControl | kShift));
}

// Which chords are refused, and which end recording, goes by the letter that the key types in the layout in
// force; what is recorded keeps the key's place.
TEST_F(KXShortcutViewTest, TheLetterThatAKeyTypesInTheLayoutInForceDecides) {
    {
        const LayoutInForce french(QStringLiteral("fr"));
        ASSERT_TRUE(french.ok());
        startRecording();
        EXPECT_TRUE(refused({keycode::Control}, kQ)) << "Ctrl+a, Select All";
        EXPECT_TRUE(refused({keycode::Control}, kW)) << "Ctrl+z, Undo";
        EXPECT_TRUE(refused({keycode::Control, keycode::Shift}, kW)) << "Ctrl+Shift+z, Redo";
        chord({keycode::Control}, kA); // Ctrl+q, the quit chord
        EXPECT_FALSE(view->isRecording());
        startRecording();
        chord({keycode::Control}, kZ); // Ctrl+w, the close chord
        EXPECT_FALSE(view->isRecording());
        EXPECT_TRUE(reports.empty());
    }
    {
        const LayoutInForce german(QStringLiteral("de"));
        ASSERT_TRUE(german.ok());
        startRecording();
        EXPECT_TRUE(refused({keycode::Control}, kY)) << "Ctrl+z, Undo";
        chord({keycode::Control}, kZ); // Ctrl+y
        ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.empty(); }, 3000));
        EXPECT_EQ(reports, (std::vector<std::optional<KQSShortcut>>{KQSShortcut(VirtualKey::Z, kControl)}));
        EXPECT_EQ(view->titleString(), QStringLiteral("⌃Y"));
    }
}

// A chord held until its key repeats is one press: it is refused once, and recording goes on.
TEST_F(KXShortcutViewTest, AChordHeldDownIsJudgedOnce) {
    const LogCapture log;
    int repeats = 0;
    bool released = false;
    const MonitorToken watch = EventMonitor::shared().addLocalMonitor(
        EventMaskBits::KeyDown | EventMaskBits::KeyUp, &window, [&](const InputEvent &event) {
            repeats += event.type == EventType::KeyDown && event.isRepeat ? 1 : 0;
            // Qt marks the let-go between two repeats as a repeat too.
            released =
                released || (event.type == EventType::KeyUp && !event.isRepeat && event.nativeKeycode == kV);
            return true;
        });
    startRecording();
    keys.press(keycode::Control);
    keys.press(kV);
    const bool repeated = QTest::qWaitFor([&] { return repeats >= 3; }, 5000);
    keys.release(kV);
    keys.release(keycode::Control);
    EXPECT_TRUE(QTest::qWaitFor([&] { return released; }, 3000));
    EventMonitor::shared().removeMonitor(watch);
    ASSERT_TRUE(repeated);
    EXPECT_EQ(log.entries().filter(menuItemExplanation("Paste")).size(), 1) << log.all().toStdString();
    EXPECT_TRUE(view->isRecording());
    EXPECT_TRUE(reports.empty());
}

// Tab takes the focus out of the recorder and ends recording: a chord typed afterwards is the next control's.
TEST_F(KXShortcutViewTest, TheFocusLeavingEndsRecording) {
    auto *next = new QLineEdit(&window);
    next->setGeometry(40, 80, 240, 24);
    next->show();
    view->setShortcut(KQSShortcut(VirtualKey::K, kControl));
    startRecording();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->shortcutBtn()->hasFocus(); }, 3000));
    chord({}, kTab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return next->hasFocus(); }, 3000));
    EXPECT_FALSE(view->isRecording());
    chord({keycode::Control}, kU);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(view->shortcut(), KQSShortcut(VirtualKey::K, kControl));
    EXPECT_FALSE(KXShortcutManager::share().shortcutMonitor().isShortcutPaused(view->shortcut().value()));
}

// A key that ends recording leaves the focus on the recorder, so that Tab goes on from there; a click outside
// it still takes the focus away.
TEST_F(KXShortcutViewTest, AKeyThatEndsRecordingLeavesTheFocusOnTheRecorder) {
    constexpr quint8 kSpace = 65;
    auto *next = new QLineEdit(&window);
    next->setGeometry(40, 80, 240, 24);
    next->show();
    const struct {
        const char *ending;
        std::initializer_list<quint8> modifiers;
        quint8 key;
    } endings[] = {{"recorded", {keycode::Control}, keycode::K},
                   {"given up", {keycode::Shift}, keycode::Escape},
                   {"cleared", {keycode::Shift}, kBackSpace},
                   {"the button pressed again", {}, kSpace}};
    for (const auto &e : endings) {
        SCOPED_TRACE(e.ending);
        startRecording();
        chord(e.modifiers, e.key);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isRecording(); }, 3000));
        EXPECT_TRUE(view->shortcutBtn()->hasFocus());
    }
    chord({}, kTab);
    EXPECT_TRUE(QTest::qWaitFor([&] { return next->hasFocus(); }, 3000));

    startRecording();
    ASSERT_TRUE(RealPointer::click(window.mapToGlobal(QPoint(10, 100))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isRecording(); }, 3000));
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

// A hot key is grabbed by its key's place, so it fires in every layout of the keymap: a chord that is an
// editing one in any Latin layout is refused, whichever layout is in force. Without a Latin layout the US
// letter decides, and Ctrl with a letter is recorded.
TEST_F(KXShortcutViewTest, TheHotKeyIsClearOfTheEditingChordsOfEveryLayout) {
    const struct {
        const char *keymap; // its first layout in force
        quint8 key;
        bool shift;
        const char *taken; // the editing chord, in the layout that makes it one
    } refusals[] = {
        {"us,de", kY, false, "de Ctrl+z, Undo"},      {"us,de", kY, true, "de Ctrl+Shift+z, Redo"},
        {"de,us", kZ, false, "us Ctrl+z, Undo"},      {"de,us", kY, false, "de Ctrl+z, Undo"},
        {"us,fr", kW, true, "fr Ctrl+Shift+z, Redo"}, {"ru", kZ, false, "us Ctrl+z, Undo"},
        {"ru", kV, false, "us Ctrl+v, Paste"},
    };
    std::optional<LayoutInForce> keymap;
    QString inForce;
    for (const auto &c : refusals) {
        if (inForce != QLatin1String(c.keymap)) {
            keymap.reset();
            keymap.emplace(QLatin1String(c.keymap));
            ASSERT_TRUE(keymap->ok()) << c.keymap;
            inForce = QLatin1String(c.keymap);
        }
        if (!view->isRecording()) {
            startRecording();
        }
        EXPECT_TRUE(c.shift ? refused({keycode::Control, keycode::Shift}, c.key)
                            : refused({keycode::Control}, c.key))
            << c.keymap << ": " << c.taken;
    }
    EXPECT_TRUE(reports.empty());

    // Under "ru" still: the US letters make the close chord and a hot key.
    chord({keycode::Control}, kW);
    EXPECT_FALSE(view->isRecording());
    startRecording();
    chord({keycode::Control}, keycode::S);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reports.empty(); }, 3000));
    EXPECT_EQ(reports, (std::vector<std::optional<KQSShortcut>>{KQSShortcut(VirtualKey::S, kControl)}));
    EXPECT_EQ(view->titleString(), QStringLiteral("⌃S"));
}

// The control that takes the focus speaks for the recorder: a button named by the recorder's label, holding
// the shortcut in words of the language in force; a recorded shortcut is told to the screen reader.
TEST_F(KXShortcutViewTest, AScreenReaderHearsTheLabelAndTheShortcutInWords) {
    const ListeningScreenReader reader;
    ASSERT_TRUE(reader.ok());
    view->setAccessibleName(QStringLiteral("Quick-reply hot key"));
    const struct {
        const char *language;
        const char *before;
        const char *after;
    } languages[] = {{"en", "Control+Shift+S", "Control+K"}, {"de", "Strg+Umschalt+S", "Strg+K"}};
    for (const auto &c : languages) {
        const FixedLanguage language(QLatin1String(c.language));
        SCOPED_TRACE(c.language);
        view->setShortcut(KQSShortcut(VirtualKey::S, kControl | kShift));
        // Qt tells the bus of the focus once it has learnt that a screen reader listens.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                view->shortcutBtn()->clearFocus();
                view->shortcutBtn()->setFocus(Qt::TabFocusReason);
                return view->shortcutBtn()->hasFocus() && !reader.focus().isEmpty();
            },
            3000));
        QAccessibleInterface *focused = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->role(), QAccessible::Button) << describeAccessibleTree(&window).toStdString();
        EXPECT_EQ(focused->text(QAccessible::Name), QStringLiteral("Quick-reply hot key"));
        EXPECT_EQ(focused->text(QAccessible::Value), QString::fromUtf8(c.before));
        EXPECT_FALSE(focused->state().checkable);

        startRecording();
        chord({keycode::Control}, keycode::K);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isRecording(); }, 3000));
        EXPECT_EQ(focused->text(QAccessible::Value), QString::fromUtf8(c.after));
        // The reader says the text that comes with the change, when the change is for the control that it
        // takes to have the focus.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return reader.heard().contains(QString::fromUtf8(c.after)); }, 3000))
            << reader.heard().join(QLatin1Char('|')).toStdString();
    }

    // Without a shortcut the title stands for it, but not the glyphs of the modifiers held while recording.
    view->setShortcut(std::nullopt);
    startRecording();
    keys.press(keycode::Shift);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->titleString() == QStringLiteral("⇧"); }, 2000));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(view->shortcutBtn())->text(QAccessible::Value),
              KXShortcutViewLocalizedString(QStringLiteral("Begin record shortcut")));
    keys.release(keycode::Shift);
}

// Under a screen reader Qt's bridge holds back each key and sends copies of it, which say less than the key
// did: a refused chord is refused once, and nothing is recorded from its copies.
TEST_F(KXShortcutViewTest, DISABLED_UnderAScreenReaderAChordIsJudgedOnce) {
    const QString taken =
        KXShortcutViewLocalizedString(QStringLiteral("Shortcut has been registered by system"));
    ASSERT_TRUE(catchUpWithBridge()) << "keys do not come as the bridge's copies";
    // The bridge sees keys after the program until another listener comes, and before it from then on.
    for (const bool inFront : {false, true}) {
        SCOPED_TRACE(inFront ? "bridge in front" : "bridge behind");
        if (inFront) {
            ASSERT_TRUE(bringBridgeToFront());
        }
        const LogCapture log;
        startRecording();
        chord({keycode::Control}, kV);
        ASSERT_TRUE(catchUpWithBridge());
        EXPECT_EQ(log.entries().filter(menuItemExplanation("Paste")).size(), 1) << log.all().toStdString();
        EXPECT_TRUE(shownHudTexts().contains(taken));
        EXPECT_TRUE(view->isRecording());
        {
            const LayoutInForce german(QStringLiteral("de"));
            ASSERT_TRUE(german.ok());
            chord({keycode::Control}, kY); // Ctrl+z, Undo
            ASSERT_TRUE(catchUpWithBridge());
            EXPECT_EQ(log.entries().filter(menuItemExplanation("Undo")).size(), 1) << log.all().toStdString();
            EXPECT_TRUE(view->isRecording());
        }
        EXPECT_TRUE(reports.empty());
        view->recoverShortcut();
    }
}

TEST(RecorderUnderAScreenReader, AChordIsJudgedOnce) {
    ScreenReaderBus reader;
    ASSERT_TRUE(reader.isListening());
    EXPECT_TRUE(reader.runChildTest(
        QStringLiteral("KXShortcutViewTest.DISABLED_UnderAScreenReaderAChordIsJudgedOnce")));
}

TEST_F(KXShortcutViewTest, AClickOutsideEndsRecordingWithoutAChange) {
    view->setShortcut(KQSShortcut(VirtualKey::K, kControl));
    startRecording();
    ASSERT_TRUE(RealPointer::click(window.mapToGlobal(QPoint(10, 100))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view->isRecording(); }, 3000));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(view->shortcut(), KQSShortcut(VirtualKey::K, kControl));
}

TEST_F(KXShortcutViewTest, TitleReadsOnTheBezelInLightAndDark) {
    view->setShortcut(KQSShortcut(VirtualKey::S, kControl));
    for (const ColorScheme scheme : {ColorScheme::Light, ColorScheme::Dark}) {
        WidgetTheme::share().setForcedScheme(&window, scheme);
        for (const bool recording : {false, true}) {
            view->setRecording(recording);
            // The window as drawn, so that the translucent bezel shows over its real background.
            const QImage shot =
                window.grab(view->shortcutBtn()->geometry().translated(view->pos())).toImage();
            const QColor bezel = shot.pixelColor(12, shot.height() / 2);
            double best = 1;
            for (int y = 4; y < shot.height() - 4; ++y) {
                for (int x = shot.width() / 3; x < shot.width() * 2 / 3; ++x) {
                    best = std::max(best, contrast(shot.pixelColor(x, y), bezel));
                }
            }
            EXPECT_GE(best, 4.5) << (scheme == ColorScheme::Dark ? "dark" : "light")
                                 << (recording ? ", recording" : "");
        }
    }
    view->setRecording(false);
    WidgetTheme::share().setForcedScheme(&window, std::nullopt);
}

TEST_F(KXShortcutViewTest, IconsFollowTheScheme) {
    test::FixedAppearance desktop;
    const QImage light = view->recoverBtn()->icon().pixmap(12, 15).toImage();
    desktop.setScheme(ColorScheme::Dark);
    static_cast<void>(
        QTest::qWaitFor([&] { return view->recoverBtn()->icon().pixmap(12, 15).toImage() != light; }, 3000));
    const QImage dark = view->recoverBtn()->icon().pixmap(12, 15).toImage();
    EXPECT_NE(light, dark);
    view->setStyle(2);
    view->setBtnsImage();
    EXPECT_EQ(view->recoverBtn()->icon().pixmap(12, 15).toImage(), light);
}

} // namespace
} // namespace velmora

#include "KXShortcutViewTest.moc"
