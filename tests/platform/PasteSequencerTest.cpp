#include "platform/paste/PasteSequencer.h"

#include "platform/input/HotKeyGrabs.h"
#include "platform/input/KeyPoster.h"
#include "platform/input/ModifierFlags.h"
#include "platform/input/PasteChord.h"
#include "platform/input/VirtualKey.h"
#include "platform/paste/PasteDesktop.h"
#include "platform/pasteboard/Pasteboard.h"
#include "platform/workspace/Workspace.h"
#include "platform/x11/XConnection.h"
#include "support/Processes.h"
#include "support/Windows.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QProcess>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace std::chrono_literals;
using test::runProcess;

/// A text editor window of our own that notes every key it gets.
class Editor : public QTextEdit {
public:
    struct Key {
        int key;
        Qt::KeyboardModifiers modifiers;
    };
    Editor() {
        setWindowTitle(QStringLiteral("editor"));
        resize(300, 200);
    }
    QList<Key> keys;
    std::function<bool(QKeyEvent *)> onKey;

protected:
    void keyPressEvent(QKeyEvent *event) override {
        keys.append({event->key(), event->modifiers()});
        if (!onKey || !onKey(event)) {
            QTextEdit::keyPressEvent(event);
        }
    }
};

void xdotool(const QStringList &arguments) {
    ASSERT_EQ(runProcess(QStringLiteral("xdotool"), arguments).exitCode, 0)
        << arguments.join(' ').toStdString();
}

void setLayout(const QStringList &arguments) {
    const test::ProcessResult result = runProcess(QStringLiteral("setxkbmap"), arguments);
    ASSERT_EQ(result.exitCode, 0) << result.errors.constData();
    test::catchUpWithServer(); // Qt has read the new keymap before keys come
}

/// The real desktop, counting how often the user's clipboard is put back.
class CountingDesktop : public X11PasteDesktop {
public:
    using X11PasteDesktop::X11PasteDesktop;
    void restoreClipboard(const ClipboardSnapshot &snapshot) override {
        ++restores;
        X11PasteDesktop::restoreClipboard(snapshot);
    }
    int restores = 0;
};

class PasteSequencerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasteboard.isValid() && workspace.isValid() && poster.isAvailable());
        front.setWindowTitle(QStringLiteral("in front"));
        editor.move(100, 100);
        front.move(500, 100);
        ASSERT_TRUE(test::showAndWait(editor));
    }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }

    /// Brings one of our windows in front, as the quick-reply window is when a paste starts.
    void bringToFront(QWidget &window) {
        ASSERT_TRUE(test::showAndWait(window));
        std::optional<bool> active;
        workspace.activate(
            quint32(window.winId()), this_context(), [&](bool ok) { active = ok; }, 3s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return active.has_value(); }, 5000));
        ASSERT_TRUE(*active);
    }
    QObject *this_context() { return &context; }

    PasteOutcome pasteAndWait(const PasteRequest &request) {
        std::optional<PasteOutcome> outcome;
        sequencer.paste(request, &context, [&](PasteOutcome o) { outcome = o; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 15000));
        return outcome.value_or(PasteOutcome::ClipboardUnavailable);
    }

    PasteRequest textTo(QWidget &target, const QString &text) {
        return PasteRequest::to(workspace.describe(quint32(target.winId())),
                                {{PasteboardContent::fromText(text), 100ms}});
    }

    QObject context;
    Pasteboard pasteboard;
    Workspace workspace;
    KeyPoster poster;
    CountingDesktop desktop{pasteboard, workspace, poster};
    PasteSequencer sequencer{desktop};
    Editor editor;
    Editor front;
};

TEST_F(PasteSequencerTest, PastesIntoAnEditorAndGivesEveryFormatOfTheClipboardBack) {
    QImage image(QSize(12, 12), QImage::Format_ARGB32);
    image.fill(Qt::green);
    auto *mime = new QMimeData;
    mime->setText(QStringLiteral("user text"));
    mime->setHtml(QStringLiteral("<b>user html</b>"));
    mime->setImageData(image);
    QGuiApplication::clipboard()->setMimeData(mime);
    bringToFront(front);

    EXPECT_EQ(pasteAndWait(textTo(editor, QStringLiteral("Hello from the reply"))), PasteOutcome::Pasted);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("Hello from the reply"));
    ASSERT_FALSE(editor.keys.isEmpty());
    EXPECT_EQ(editor.keys.last().key, Qt::Key_V);
    EXPECT_EQ(editor.keys.last().modifiers, Qt::ControlModifier);
    EXPECT_TRUE(front.keys.isEmpty());

    const QClipboard *clipboard = QGuiApplication::clipboard();
    ASSERT_TRUE(QTest::qWaitFor([&] { return clipboard->mimeData()->hasHtml(); }, 5000));
    EXPECT_EQ(clipboard->text(), QStringLiteral("user text"));
    EXPECT_TRUE(clipboard->mimeData()->html().contains(QLatin1String("<b>user html</b>")));
    EXPECT_EQ(qvariant_cast<QImage>(clipboard->mimeData()->imageData()).pixelColor(2, 2), QColor(Qt::green));
}

TEST_F(PasteSequencerTest, ASecondPasteWaitsItsTurnAndTheUsersClipboardComesBackOnce) {
    QGuiApplication::clipboard()->setText(QStringLiteral("user clipboard"));
    bringToFront(front);
    std::optional<PasteOutcome> first, second;
    sequencer.paste(textTo(editor, QStringLiteral("first ")), &context, [&](PasteOutcome o) { first = o; });
    // Asked for while the first one runs: once its chord is out.
    bool asked = false;
    editor.onKey = [&](QKeyEvent *) {
        if (!asked) {
            asked = true;
            EXPECT_TRUE(sequencer.isBusy());
            sequencer.paste(textTo(editor, QStringLiteral("second")), &context,
                            [&](PasteOutcome o) { second = o; });
        }
        return false;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.has_value(); }, 15000));
    EXPECT_EQ(*first, PasteOutcome::Pasted);
    EXPECT_EQ(*second, PasteOutcome::Pasted);
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("first second"));
    EXPECT_FALSE(sequencer.isBusy());
    EXPECT_EQ(desktop.restores, 1);
    EXPECT_TRUE(
        QTest::qWaitFor([] { return QGuiApplication::clipboard()->text() == "user clipboard"; }, 5000));
}

TEST_F(PasteSequencerTest, ATargetThatIsGoneOrNeverActiveGetsNoKeyAndTheClipboardComesBack) {
    QGuiApplication::clipboard()->setText(QStringLiteral("user clipboard"));
    struct Case {
        const char *name;
        bool destroy;
    };
    for (const Case c : {Case{"closed", true}, Case{"hidden", false}}) {
        SCOPED_TRACE(c.name);
        auto target = std::make_unique<Editor>();
        ASSERT_TRUE(test::showAndWait(*target));
        PasteRequest request = textTo(*target, QStringLiteral("must not arrive"));
        if (c.destroy) {
            target.reset();
        } else {
            target->hide(); // withdrawn: the window manager will not activate it
        }
        bringToFront(front);
        front.keys.clear();
        EXPECT_EQ(pasteAndWait(request), PasteOutcome::TargetNotActive);
        QTest::qWait(100); // kept fixed: what is shown is that no key comes
        EXPECT_TRUE(front.keys.isEmpty());
        EXPECT_TRUE(editor.keys.isEmpty());
        EXPECT_TRUE(
            QTest::qWaitFor([] { return QGuiApplication::clipboard()->text() == "user clipboard"; }, 5000));
    }
}

TEST_F(PasteSequencerTest, AStalledReceiverGetsTheReplyNeverTheOldClipboard) {
    QProcess manager; // a clipboard manager that reads every new clipboard on its own
    manager.start(QStringLiteral("parcellite"), {"-n"});
    ASSERT_TRUE(manager.waitForStarted());
    ASSERT_EQ(runProcess(QStringLiteral("xdotool"), {"search", "--sync", "--class", "parcellite"}).exitCode,
              0);
    // Another program owns the clipboard, as when the user copied there.
    ASSERT_EQ(runProcess(QStringLiteral("xclip"), {"-selection", "clipboard", "-i"}, 5000, "old clipboard")
                  .exitCode,
              0);
    bringToFront(front);

    // A receiver that is busy for 2 s before it reads what the chord asked it to paste.
    QProcess receiver;
    editor.onKey = [&](QKeyEvent *event) {
        if (event->key() == Qt::Key_V && event->modifiers() == Qt::ControlModifier) {
            receiver.start(QStringLiteral("sh"),
                           {"-c", "sleep 2; xclip -o -selection clipboard -t UTF8_STRING"});
            return true;
        }
        return false;
    };
    EXPECT_EQ(pasteAndWait(textTo(editor, QStringLiteral("the reply"))), PasteOutcome::Pasted);
    ASSERT_TRUE(QTest::qWaitFor([&] { return receiver.state() == QProcess::NotRunning; }, 5000));
    EXPECT_EQ(receiver.readAllStandardOutput(), "the reply");
    EXPECT_EQ(
        runProcess(QStringLiteral("xclip"), {"-o", "-selection", "clipboard", "-t", "UTF8_STRING"}).output,
        "old clipboard");
    manager.kill();
    manager.waitForFinished();
}

TEST_F(PasteSequencerTest, TheChordArrivesCleanWithLocksOnAndAModifierHeld) {
    bringToFront(front);
    xdotool({"key", "Caps_Lock", "Num_Lock"});
    xdotool({"keydown", "Alt_L"});
    EXPECT_EQ(pasteAndWait(textTo(editor, QStringLiteral("clean"))), PasteOutcome::Pasted);
    const QList<Editor::Key> keys = editor.keys;
    const QString text = editor.toPlainText();
    XConnection x;
    xcb_query_keymap_reply_t *down = xcb_query_keymap_reply(x.get(), xcb_query_keymap(x.get()), nullptr);
    ASSERT_NE(down, nullptr);
    const bool anyDown =
        std::any_of(std::begin(down->keys), std::end(down->keys), [](quint8 b) { return b != 0; });
    std::free(down);
    xdotool({"keyup", "Alt_L"});
    xdotool({"key", "Caps_Lock", "Num_Lock"});

    EXPECT_EQ(text, QStringLiteral("clean"));
    ASSERT_FALSE(keys.isEmpty());
    EXPECT_EQ(keys.last().key, Qt::Key_V);
    EXPECT_EQ(keys.last().modifiers, Qt::ControlModifier);
    EXPECT_FALSE(anyDown) << "a key was left down";
}

TEST_F(PasteSequencerTest, TheChordIsFoundUnderOtherLayouts) {
    const QList<QStringList> layouts = {
        {"-layout", "us", "-variant", "dvorak"},
        {"-layout", "ru"},    // no Latin letters at all
        {"-layout", "ru,us"}, // Latin in the second layout only
    };
    bringToFront(front);
    for (const QStringList &layout : layouts) {
        SCOPED_TRACE(layout.join(' ').toStdString());
        setLayout(layout);
        editor.clear();
        editor.keys.clear();
        bringToFront(front);
        EXPECT_EQ(pasteAndWait(textTo(editor, QStringLiteral("раскладка"))), PasteOutcome::Pasted);
        EXPECT_EQ(editor.toPlainText(), QStringLiteral("раскладка"));
        ASSERT_FALSE(editor.keys.isEmpty());
        EXPECT_EQ(editor.keys.last().modifiers, Qt::ControlModifier);
    }
    setLayout({"-layout", "us"});
}

TEST_F(PasteSequencerTest, ATerminalGetsItsOwnChord) {
    const QString out =
        QDir::tempPath() + QStringLiteral("/velmora-terminal-%1.txt").arg(QCoreApplication::applicationPid());
    QFile::remove(out);
    QProcess terminal;
    terminal.start(
        QStringLiteral("xterm"),
        {"-xrm", "XTerm*VT100.translations: #override Ctrl Shift <Key>V: insert-selection(CLIPBOARD)",
         "-title", "velmora-terminal", "-e", "sh", "-c", "stty raw -echo; exec cat > '" + out + "'"});
    ASSERT_TRUE(terminal.waitForStarted());
    quint32 window = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const quint32 active = workspace.activeWindow();
            if (active != 0 && workspace.describe(active).wmClass == QLatin1String("XTerm")) {
                window = active;
            }
            return window != 0;
        },
        10000));
    const FrontApplication app = workspace.describe(window);
    EXPECT_EQ(app.desktopId, QStringLiteral("debian-xterm"));
    const PasteRequest request =
        PasteRequest::to(app, {{PasteboardContent::fromText(QStringLiteral("typed in a terminal")), 100ms}});
    EXPECT_EQ(request.chord.modifiers, ChordModifier::Control | ChordModifier::Shift);
    bringToFront(front);
    EXPECT_EQ(pasteAndWait(request), PasteOutcome::Pasted);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QFile file(out);
            return file.open(QIODevice::ReadOnly) && file.readAll() == "typed in a terminal";
        },
        5000));
    terminal.kill();
    terminal.waitForFinished();
    QFile::remove(out);
}

// A hot key that bypassed the recorder (a settings file, a restored backup) may be the very chord a paste
// posts: the chord still reaches the target, our grab does not see it, and the hot key is held again after.
TEST_F(PasteSequencerTest, APasteChordThatIsOurHotKeyReachesTheTarget) {
    const KeyChord terminalChord{0x76, ChordModifier::Control | ChordModifier::Shift};
    // The editor pastes on the terminals' chord too, as a terminal would.
    editor.onKey = [&](QKeyEvent *event) {
        if (event->key() == Qt::Key_V && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)) {
            editor.paste();
            return true;
        }
        return false;
    };
    struct Case {
        const char *name;
        std::optional<KeyChord> chord; // absent: the editor's own, Ctrl+V
        HotKeyGrabs::Combination hotKey;
        const char *pressed;
    };
    const Case cases[] = {
        {"Ctrl+V", std::nullopt, {VirtualKey::V, ModifierFlag::Control}, "ctrl+v"},
        {"Ctrl+Shift+V",
         terminalChord,
         {VirtualKey::V, ModifierFlag::Control | ModifierFlag::Shift},
         "ctrl+shift+v"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HotKeyGrabs grabs;
        int presses = 0;
        QObject::connect(&grabs, &HotKeyGrabs::pressed, &context, [&] { ++presses; });
        ASSERT_EQ(grabs.grab(c.hotKey), HotKeyGrabs::Result::Taken);
        editor.clear();
        bringToFront(front);
        PasteRequest request = textTo(editor, QStringLiteral("past the hot key"));
        request.chord = c.chord.value_or(request.chord);
        EXPECT_EQ(pasteAndWait(request), PasteOutcome::Pasted);
        EXPECT_EQ(editor.toPlainText(), QStringLiteral("past the hot key"));
        EXPECT_EQ(presses, 0);
        // The user's own press is the hot key's again.
        xdotool({"key", c.pressed});
        EXPECT_TRUE(QTest::qWaitFor([&] { return presses == 1; }, 5000));
    }
}

TEST(PasteChord, TerminalsGetTheirOwnChord) {
    const ChordModifiers control = ChordModifier::Control;
    const ChordModifiers shifted = ChordModifier::Control | ChordModifier::Shift;
    struct Case {
        QString desktopId, instance, klass;
        ChordModifiers expected;
    };
    const QList<Case> cases = {
        {"org.gnome.TextEditor", "gnome-text-editor", "Gnome-text-editor", control},
        {"org.gnome.Terminal", "gnome-terminal-server", "Gnome-terminal", shifted},
        {"", "xterm", "XTerm", shifted},
        {"", "kitty", "kitty", shifted},
        {"", "urxvt", "URxvt", ChordModifier::Control | ChordModifier::Alt},
        {"", "", "", control},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(pasteChordFor(c.desktopId, c.instance, c.klass), (KeyChord{0x76, c.expected}))
            << c.klass.toStdString();
    }
}

TEST(PasteChord, StoredKeysBecomeChords) {
    EXPECT_EQ(chordForVirtualKey(36, 0), (KeyChord{0xff0d, {}}));
    EXPECT_EQ(chordForVirtualKey(49, 0x140000),
              (KeyChord{0x20, ChordModifier::Control | ChordModifier::Super}));
    EXPECT_EQ(chordForVirtualKey(9, 0xA0000), (KeyChord{0x76, ChordModifier::Shift | ChordModifier::Alt}));
    EXPECT_EQ(chordForVirtualKey(0x7fff, 0), std::nullopt);
}

TEST(DesktopEntries, MatchAWindowToItsApplication) {
    const QList<DesktopEntry> entries = {{"org.gnome.TextEditor", ""},
                                         {"debian-xterm", "XTerm"},
                                         {"firefox-esr", "firefox-esr"},
                                         {"gimp", ""}};
    struct Case {
        QString gtkId, instance, klass, expected;
    };
    const QList<Case> cases = {
        {"org.gnome.TextEditor", "gnome-text-editor", "Gnome-text-editor", "org.gnome.TextEditor"},
        {"", "xterm", "XTerm", "debian-xterm"},
        {"", "Navigator", "firefox-esr", "firefox-esr"},
        {"", "gimp-2.10", "Gimp", "gimp"},
        {"org.unknown", "nothing", "Nothing", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(desktopIdFor(entries, c.gtkId, c.instance, c.klass), c.expected) << c.klass.toStdString();
    }
}

} // namespace
} // namespace velmora
