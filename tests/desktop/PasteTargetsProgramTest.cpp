// The built program pastes into other people's programs: a GTK editor and a terminal get a styled reply and
// one with a picture whole, the user's clipboard (text, HTML and a picture at once) is back after each, and a
// reply copied just before the program quits stays pasteable through a clipboard manager. A hot key that is
// the paste chord itself does not catch the program's own paste.
#include "foundation/defaults/KXCUserDefaults.h"
#include "platform/archive/PlistValue.h"
#include "platform/input/ModifierFlags.h"
#include "platform/input/VirtualKey.h"
#include "reply/store/KXCacheTools.h"
#include "settings/ConfigModel.h"
#include "support/ClipboardKeeper.h"
#include "support/ForeignProgram.h"
#include "support/Keycodes.h"
#include "support/OtherClient.h"
#include "support/Pictures.h"
#include "support/Processes.h"
#include "support/ProgramFixture.h"
#include "support/ProgramWindows.h"
#include "support/TestHome.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QRect>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <string>
#include <unistd.h>

namespace velmora {
namespace {

using namespace test;

// What the clipboard held before each paste: three formats at once.
const QString kUserText = QStringLiteral("the user's own text");
const QString kUserHtml = QStringLiteral("<p>the user's <b>own</b> html</p>");

AttributedText styled() {
    AttributedText text;
    text.append(QStringLiteral("Dear customer, "));
    TextStyle bold;
    bold.bold = true;
    bold.foreground = QColor(200, 30, 30);
    text.append(QStringLiteral("thank you"), bold);
    TextStyle italic;
    italic.italic = true;
    text.append(QStringLiteral(" for your order.\nIt ships today: ткань, 布料 ✓"), italic);
    return text;
}

AttributedText withPicture() {
    AttributedText text;
    text.append(QStringLiteral("Here is the label "));
    text.appendPicture(pngBytes(Qt::blue, QSize(24, 24)), QStringLiteral("label.png"));
    TextStyle bold;
    bold.bold = true;
    text.append(QStringLiteral(" print it"), bold);
    return text;
}

QString expectedText(const AttributedText &text) {
    return text.textWithoutPictures();
}

/// The clipboard in one format, read by another program.
QByteArray clipboardAs(const char *target, int timeoutMs = 15000) {
    return runProcess(QStringLiteral("xclip"),
                      {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                       QStringLiteral("-t"), QLatin1String(target)},
                      timeoutMs)
        .output;
}

/// What xdotool answers, one line: a window id in decimal, as `visibleWindows` gives them.
QString xdotoolSays(const QStringList &arguments) {
    return QString::fromUtf8(runProcess(QStringLiteral("xdotool"), arguments, 5000).output).trimmed();
}

/// The window with the keyboard focus, or the top-level window that holds it.
QString focusedWindow() {
    return xdotoolSays({QStringLiteral("getwindowfocus")});
}

/// The window that owns the clipboard now, 0 when nobody does.
quint32 clipboardOwner() {
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 != nullptr ? x11->connection() : nullptr;
    if (c == nullptr) {
        return 0;
    }
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, 9, "CLIPBOARD"), nullptr);
    if (atom == nullptr) {
        return 0;
    }
    xcb_get_selection_owner_reply_t *owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
    const quint32 window = owner != nullptr ? owner->owner : 0;
    std::free(owner);
    std::free(atom);
    return window;
}

/// A window by its id and class, as another program reads them.
QString describeWindow(const QString &window) {
    if (window.isEmpty() || window == QLatin1String("0")) {
        return QStringLiteral("none");
    }
    const QString name = xdotoolSays({QStringLiteral("getwindowname"), window});
    const QString klass =
        QString::fromUtf8(runProcess(QStringLiteral("xprop"),
                                     {QStringLiteral("-id"), window, QStringLiteral("WM_CLASS")}, 5000)
                              .output)
            .section(QLatin1Char('='), 1)
            .trimmed();
    return QStringLiteral("%1 \"%2\" (%3)").arg(window, name, klass);
}

/// Text with its line breaks written out, so that a Return does not overwrite a line of the message.
QString printable(QString text) {
    return text.replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

QString contentsOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("(no file)");
}

class PasteTargetsProgram : public ProgramFixture {
protected:
    void SetUp() override {
        // The program's library, written before it starts, in a data folder of its own that the other
        // programs of this test process do not share.
        const QString data = freshFolder(QStringLiteral("paste-targets-data"));
        const QString folder = data + QStringLiteral("/app.velmora.Velmora/Data");
        ASSERT_TRUE(QDir().mkpath(folder));
        {
            KXCacheTools store(folder + QStringLiteral("/reply.sqlite"));
            ASSERT_TRUE(store.addReplyGroupWithName(QStringLiteral("Replies")));
            const ReplyGroupModel group = store.getReplyGroups().value(0);
            ASSERT_TRUE(store.addReplyWithTitle(QStringLiteral("Styled"), styled(), {}, group));
            ASSERT_TRUE(store.addReplyWithTitle(QStringLiteral("Picture"), withPicture(), {}, group));
            // A reply of files only, two files of a folder of their own.
            const QString files = freshFolder(QStringLiteral("paste-targets-files"));
            for (const QString &name : {QStringLiteral("invoice 12.txt"), QStringLiteral("label.png")}) {
                QFile file(files + QLatin1Char('/') + name);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(name == QLatin1String("label.png") ? pngBytes(Qt::red, QSize(64, 64)) : "invoice");
                attached.append(QUrl::fromLocalFile(file.fileName()));
            }
            ASSERT_TRUE(store.addReplyWithTitle(QStringLiteral("Files"), AttributedText(), attached, group));
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), data);
        program.setProcessEnvironment(environment);
        // The last test's program is gone.
        ASSERT_TRUE(other.waitHeld(hotKey.keycode, hotKey.modifiers, false))
            << hotKey.name.toStdString() << " is still held by another client";
        program.start(builtProgram(), {QStringLiteral("velmoraoffline://")});
        ASSERT_TRUE(program.waitForStarted(5000)) << program.errorString().toStdString();
        ASSERT_TRUE(other.waitHeld(hotKey.keycode, hotKey.modifiers))
            << "the program did not take its hot key " << hotKey.name.toStdString() << "; " << seen();
    }

    void TearDown() override {
        ProgramFixture::TearDown();
        QGuiApplication::clipboard()->clear();
    }

    /// What the desktop shows now, for a failure message: the active and focused windows, the program's
    /// windows, the clipboard's owner and text, and what the terminal received. What the programs wrote
    /// follows at the tear-down.
    std::string seen() {
        QStringList lines;
        lines << QStringLiteral("active window: ") + describeWindow(activeWindow());
        lines << QStringLiteral("focus: ") + describeWindow(focusedWindow());
        if (program.state() == QProcess::Running) {
            lines << QStringLiteral("program's visible windows: [%1]")
                         .arg(programWindows().join(QLatin1Char(' ')));
        } else {
            lines << QStringLiteral("program not running (exit code %1)").arg(program.exitCode());
        }
        const QString owner = QString::number(clipboardOwner());
        lines << QStringLiteral("clipboard owner: ") + describeWindow(owner) +
                     (QGuiApplication::clipboard()->ownsClipboard() ? QStringLiteral(", this test")
                                                                    : QString());
        lines << QStringLiteral("clipboard offers: ") +
                     QString::fromUtf8(clipboardAs("TARGETS", 3000)).simplified();
        lines << QStringLiteral("clipboard text: \"%1\"")
                     .arg(QString::fromUtf8(clipboardAs("UTF8_STRING", 3000)));
        if (!terminalFile.isEmpty()) {
            lines << QStringLiteral("terminal received: \"%1\"").arg(printable(contentsOf(terminalFile)));
        }
        return QStringLiteral("\n  %1\n").arg(lines.join(QStringLiteral("\n  "))).toStdString();
    }

    /// Puts text, HTML and a picture on the clipboard at once, owned by this test, as when the user copied
    /// from a browser.
    static void copyByTheUser() {
        auto *mime = new QMimeData;
        mime->setText(kUserText);
        mime->setHtml(kUserHtml);
        QImage image(QSize(10, 10), QImage::Format_ARGB32);
        image.fill(Qt::green);
        mime->setImageData(image);
        QGuiApplication::clipboard()->setMimeData(mime);
    }

    /// Every format of the user's clipboard is there again (read from another program, as a paste would).
    void expectTheUsersClipboard() {
        // Put back by the program, which took the clipboard from this test for the paste: until then this
        // test answers with the user's copy itself, whatever the program has done so far.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return !QGuiApplication::clipboard()->ownsClipboard() &&
                       clipboardAs("UTF8_STRING") == kUserText.toUtf8();
            },
            10000))
            << "the program did not put the user's clipboard back; " << seen();
        EXPECT_TRUE(clipboardAs("text/html").contains("<b>own</b>"))
            << "HTML put back: \"" << clipboardAs("text/html").constData() << "\"; " << seen();
        const QImage picture = QImage::fromData(clipboardAs("image/png"), "PNG");
        EXPECT_FALSE(picture.isNull()) << "no PNG picture put back; " << seen();
        if (!picture.isNull()) {
            EXPECT_EQ(picture.pixelColor(3, 3), QColor(Qt::green));
        }
    }

    /// With `window` active: the hot key, then the digit key of the row (Control with it, the default).
    void pasteRow(const QString &window, int row) {
        ASSERT_NO_FATAL_FAILURE(focus(window));
        QString quick;
        ASSERT_NO_FATAL_FAILURE(openQuickReply(quick));
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+%1").arg(row)}));
        // The window goes, the reply is typed, and the clipboard comes back.
        ASSERT_TRUE(QTest::qWaitFor([&] { return programWindows().isEmpty(); }, 10000))
            << "the quick-reply window stayed after Ctrl+" << row << "; " << seen();
    }

    /// The hot key, then the quick-reply window (its id in `quick`) up and holding the focus: keys typed
    /// sooner would go to the window behind it.
    void openQuickReply(QString &quick) {
        ASSERT_TRUE(xdotool({QStringLiteral("key"), hotKey.name}));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                quick = programWindows().value(0);
                return !quick.isEmpty();
            },
            10000))
            << "no quick-reply window after " << hotKey.name.toStdString() << "; " << seen();
        ASSERT_TRUE(QTest::qWaitFor([&] { return hasFocus(quick); }, 10000))
            << "the quick-reply window " << quick.toStdString() << " did not get the focus; " << seen();
    }

    /// Activates the window and waits until it is active with the keyboard focus.
    void focus(const QString &window) {
        ASSERT_TRUE(xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window}))
            << "could not activate " << window.toStdString() << "; " << seen();
        ASSERT_TRUE(QTest::qWaitFor([&] { return hasFocus(window); }, 10000))
            << window.toStdString() << " is not active with the focus; " << seen();
    }

    static bool hasFocus(const QString &window) {
        return activeWindow() == window && focusedWindow() == window;
    }

    [[nodiscard]] QStringList programWindows() const { return shownWindows(program.processId()); }

    /// Starts a program for the target and answers its first visible window found by `how`.
    QString startTarget(const QString &path, const QStringList &arguments, const QStringList &how) {
        target.start(path, arguments);
        EXPECT_TRUE(target.waitForStarted(5000)) << path.toStdString() << " is missing";
        const QString window = waitForWindow(how, {}, 20000);
        EXPECT_FALSE(window.isEmpty()) << path.toStdString() << " showed no window; " << seen();
        return window;
    }

    /// Copies the first reply with its card's copy button and has the desktop end the program at once, before
    /// any clipboard manager has had a look.
    void copyTheFirstReplyAndQuit() {
        ForeignProgram front;
        const QString window = QString::number(front.showWindow());
        ASSERT_NE(window, QStringLiteral("0")) << "the other program's window did not come up; " << seen();
        ASSERT_NO_FATAL_FAILURE(focus(window));
        QString quick;
        ASSERT_NO_FATAL_FAILURE(openQuickReply(quick));
        // The first row's copy button: after the send button, in the list below the head bar.
        OtherClient input;
        input.click(windowArea(quick).topLeft() + QPoint(4 + 35, 4 + 40 + 3 + 15));
        input.sync();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return clipboardAs("UTF8_STRING") == expectedText(styled()).toUtf8(); }, 10000))
            << "the copy button did not copy the first reply; " << seen();
        // The event loop runs meanwhile: a manager of this test's own answers the program as it ends.
        program.terminate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return program.state() == QProcess::NotRunning; }, 10000))
            << "the program did not end on SIGTERM; " << seen();
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << seen();
    }

    /// Starts a GTK editor on a new file and answers its window.
    QString startEditor() {
        const QString file = QDir::temp().filePath(
            QStringLiteral("velmora-gtk-%1.txt").arg(QCoreApplication::applicationPid()));
        QFile::remove(file);
        target.start(QStringLiteral("mousepad"), {file});
        EXPECT_TRUE(target.waitForStarted(5000)) << "mousepad is missing: scripts/setup installs it";
        const QString editor =
            waitForWindow({QStringLiteral("--class"), QStringLiteral("mousepad")}, {}, 15000);
        EXPECT_FALSE(editor.isEmpty()) << "mousepad showed no window; " << seen();
        return editor;
    }

    /// Waits until the editor holds the text, read through its own copy (as UTF8_STRING: GTK gives text/plain
    /// with CRLF).
    void expectEditorHolds(const QString &editor, const QString &wanted) {
        ASSERT_NO_FATAL_FAILURE(focus(editor));
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")}));
        QString held;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                held = QString::fromUtf8(clipboardAs("UTF8_STRING"));
                return held == wanted;
            },
            10000))
            << "the editor holds \"" << held.toStdString() << "\"; " << seen();
    }

    /// The hot key that the program has: its X key code and modifiers, and its name for xdotool.
    struct HotKey {
        quint8 keycode;
        quint16 modifiers;
        QString name;
    };
    HotKey hotKey{keycode::S, xmask::Control, QStringLiteral("ctrl+s")};

    QProcess &program = process();
    QProcess &target = process();
    QProcess &manager = process();
    /// Where the terminal writes what it receives, once a test has one.
    QString terminalFile;
    QList<QUrl> attached;
};

TEST_F(PasteTargetsProgram, RepliesArriveWholeInAGtkEditorAndTheClipboardComesBack) {
    const QString editor = startEditor();
    ASSERT_FALSE(editor.isEmpty());
    for (const auto &[row, text] : {std::pair{1, styled()}, std::pair{2, withPicture()}}) {
        SCOPED_TRACE(row);
        copyByTheUser();
        ASSERT_NO_FATAL_FAILURE(focus(editor));
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("Delete")}));
        ASSERT_NO_FATAL_FAILURE(pasteRow(editor, row));
        expectTheUsersClipboard();
        expectEditorHolds(editor, expectedText(text));
    }
}

/// The program with the paste chord itself as its hot key, from its settings file: the recorder refuses it,
/// but a file written by hand or a restored backup can hold it.
class PasteChordHotKeyProgram : public PasteTargetsProgram {
protected:
    void SetUp() override {
        ConfigModel config = ConfigModel::defaultConfig();
        config.shortcutHotKey =
            HotkeyModel::hotkeyWithKeyCode(VirtualKey::V, ModifierFlag::Control, QStringLiteral("v"));
        KXCUserDefaults::share().setObject(PlistValue(config.archive()), ConfigModel::kDefaultsKey);
        constexpr quint8 kV = 55;
        hotKey = {kV, xmask::Control, QStringLiteral("ctrl+v")};
        PasteTargetsProgram::SetUp();
    }
    void TearDown() override {
        PasteTargetsProgram::TearDown();
        // The next program starts with the default hot key again.
        KXCUserDefaults::share().removeObjectForKey(ConfigModel::kDefaultsKey);
    }
};

// The posted Ctrl+V goes to the editor, not to the program's own grab of it: the reply arrives, the window
// stays closed, and the hot key opens it again afterwards.
TEST_F(PasteChordHotKeyProgram, AReplyArrivesThoughTheHotKeyIsThePasteChord) {
    const QString editor = startEditor();
    ASSERT_FALSE(editor.isEmpty());
    copyByTheUser();
    ASSERT_NO_FATAL_FAILURE(pasteRow(editor, 1));
    expectTheUsersClipboard();
    EXPECT_TRUE(programWindows().isEmpty()) << "the posted chord opened the window again; " << seen();
    expectEditorHolds(editor, expectedText(styled()));
    QString quick;
    ASSERT_NO_FATAL_FAILURE(focus(editor));
    ASSERT_NO_FATAL_FAILURE(openQuickReply(quick));
}

TEST_F(PasteTargetsProgram, RepliesArriveWholeInATerminalAndTheClipboardComesBack) {
    const QString out =
        QDir::temp().filePath(QStringLiteral("velmora-term-%1.txt").arg(QCoreApplication::applicationPid()));
    QFile::remove(out);
    terminalFile = out;
    // The terminal's own paste chord (Shift+Ctrl+V) reads the clipboard; what arrives goes to the file.
    target.start(QStringLiteral("xterm"),
                 {QStringLiteral("-xrm"),
                  QStringLiteral("XTerm*VT100.translations: #override Ctrl Shift <Key>V: "
                                 "insert-selection(CLIPBOARD)"),
                  QStringLiteral("-title"), QStringLiteral("velmora-terminal"), QStringLiteral("-e"),
                  QStringLiteral("sh"), QStringLiteral("-c"),
                  QStringLiteral("stty raw -echo; exec cat > '%1'").arg(out)});
    ASSERT_TRUE(target.waitForStarted(5000)) << "xterm is missing: scripts/setup installs it";
    const QString terminal =
        waitForWindow({QStringLiteral("--name"), QStringLiteral("velmora-terminal")}, {}, 15000);
    ASSERT_FALSE(terminal.isEmpty()) << "xterm showed no window; " << seen();
    // The shell makes the file once the terminal is raw; a paste that came sooner would be read as cooked
    // lines, each Return turned into a line feed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(out); }, 15000))
        << "the terminal's shell did not set it up; " << seen();

    QString expected;
    for (const auto &[row, text] : {std::pair{1, styled()}, std::pair{2, withPicture()}}) {
        SCOPED_TRACE(row);
        copyByTheUser();
        ASSERT_NO_FATAL_FAILURE(pasteRow(terminal, row));
        expectTheUsersClipboard();
        // A terminal takes a pasted line break as Return.
        expected += expectedText(text).replace(QLatin1Char('\n'), QLatin1Char('\r'));
        EXPECT_TRUE(QTest::qWaitFor([&] { return contentsOf(out) == expected; }, 10000))
            << "the terminal should have received \"" << printable(expected).toStdString() << "\"; "
            << seen();
    }
    QFile::remove(out);
}

// A history keeper (which offers its last text again once the clipboard's owner is gone) gets the copy before
// the program ends.
TEST_F(PasteTargetsProgram, AReplyCopiedJustBeforeTheProgramQuitsStaysWithAHistoryKeeper) {
    manager.start(QStringLiteral("parcellite"), {QStringLiteral("-n")});
    ASSERT_TRUE(manager.waitForStarted(5000)) << "parcellite is missing: scripts/setup installs it";
    ASSERT_TRUE(xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--class"),
                         QStringLiteral("parcellite")}))
        << "parcellite showed no window; " << seen();
    // The older copy, from a program that says when it has been asked for it: then the keeper has it.
    QProcess older;
    older.setProcessChannelMode(QProcess::MergedChannels);
    older.start(QStringLiteral("xclip"), {"-verbose", "-selection", "clipboard", "-i"});
    older.write("older copy");
    older.closeWriteChannel();
    QByteArray said;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            said += older.readAll();
            return said.contains("request number 2");
        },
        10000))
        << "the history keeper did not read the older copy: " << said.constData() << "; " << seen();
    ASSERT_NO_FATAL_FAILURE(copyTheFirstReplyAndQuit());
    // The keeper takes the clipboard over once the program is gone.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return clipboardAs("UTF8_STRING") == expectedText(styled()).toUtf8(); }, 10000))
        << "the history keeper does not offer the reply; " << seen();
}

// The desktop's clipboard manager is handed every format of the copy before the program ends.
TEST_F(PasteTargetsProgram, AReplyCopiedJustBeforeTheProgramQuitsIsHandedToTheClipboardManager) {
    ClipboardKeeper keeper;
    ASSERT_TRUE(keeper.isRunning());
    ASSERT_NO_FATAL_FAILURE(copyTheFirstReplyAndQuit());
    EXPECT_EQ(keeper.saves(), 1) << seen();
    EXPECT_TRUE(keeper.kept().value("text/html").contains("thank you"))
        << "kept: " << keeper.kept().keys().join(' ').constData() << "; " << seen();
    EXPECT_EQ(QString::fromUtf8(clipboardAs("UTF8_STRING")).toStdString(),
              expectedText(styled()).toStdString())
        << seen();
}

// For a person to look at, when VELMORA_GALLERY names a folder: styled text with a picture pasted into a
// browser's editable page, and a reply of files pasted into a file manager's folder.
TEST_F(PasteTargetsProgram, GalleryOfABrowserAndAFileManager) {
    const QString out = qEnvironmentVariable("VELMORA_GALLERY");
    if (out.isEmpty()) {
        GTEST_SKIP() << "set VELMORA_GALLERY to a folder to take the pictures";
    }
    QStringList browser = {
        QStringLiteral("--user-data-dir=") + freshFolder(QStringLiteral("browser")),
        QStringLiteral("--no-first-run"),
        QStringLiteral("--disable-background-networking"),
        QStringLiteral("--disable-component-update"),
        QStringLiteral("--disable-sync"),
        QStringLiteral("--disable-gpu"),
        QStringLiteral("--window-size=700,500"),
        QStringLiteral("--window-position=20,380"),
        QStringLiteral("--app=data:text/html,<title>editable</title><body style='font:16px "
                       "sans-serif'><div contenteditable style='min-height:300px' "
                       "id=e>Pasted: </div><script>e.focus()</script>")};
    if (::geteuid() == 0) {
        browser.append(QStringLiteral("--no-sandbox")); // root runs no sandbox
    }
    const QString page = startTarget(QStringLiteral("chromium"), browser,
                                     {QStringLiteral("--name"), QStringLiteral("editable")});
    ASSERT_FALSE(page.isEmpty());
    // The window has the page's title once the page is read, and its script has put the keyboard in its
    // editable part; the paste gives the window the keyboard.
    pasteRow(page, 1);
    pasteRow(page, 2);
    // Kept fixed, for the picture alone: nothing tells when another program has drawn what it received.
    QTest::qWait(1500);
    EXPECT_EQ(QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                           out + QStringLiteral("/paste-browser.png")}),
              0);
    target.kill();
    target.waitForFinished(5000);

    const QString folder = freshFolder(QStringLiteral("file manager"));
    const QString manager = startTarget(QStringLiteral("pcmanfm"), {folder},
                                        {QStringLiteral("--class"), QStringLiteral("pcmanfm")});
    ASSERT_FALSE(manager.isEmpty());
    pasteRow(manager, 3);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return QFile::exists(folder + QStringLiteral("/label.png")) &&
                   QFile::exists(folder + QStringLiteral("/invoice 12.txt"));
        },
        8000));
    // Kept fixed, for the picture alone: nothing tells when the file manager has drawn the new files.
    QTest::qWait(1000);
    EXPECT_EQ(QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                           out + QStringLiteral("/paste-file-manager.png")}),
              0);
}

} // namespace
} // namespace velmora
