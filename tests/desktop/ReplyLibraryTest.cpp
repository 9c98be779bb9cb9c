// The built program with an empty library: a reply written in the editor, reached from the quick-reply
// window, is found by a search and pasted into another application.
#include "support/ForeignProgram.h"
#include "support/Keycodes.h"
#include "support/OtherClient.h"
#include "support/Windows.h"

#include <QProcess>
#include <QRect>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace test;

const QString kProgram = QStringLiteral(VELMORA_BINARY_DIR "/bin/Velmora");

QByteArray run(const QStringList &arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(10000);
    return process.readAllStandardOutput();
}

/// The program's shown windows, newest last.
QStringList shownWindows(const QProcess &program) {
    return QString::fromUtf8(run({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                  QStringLiteral("--pid"), QString::number(program.processId())}))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

/// Waits until the window has the keyboard focus: keys typed before then would reach the window before it.
bool waitForFocus(const QString &window) {
    return QTest::qWaitFor(
        [&] { return QString::fromUtf8(run({QStringLiteral("getwindowfocus")})).trimmed() == window; },
        10000);
}

void type(const QString &text) {
    run({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
    QTest::qWait(100);
}

void keys(const QString &chord) {
    run({QStringLiteral("key"), chord});
    QTest::qWait(100);
}

TEST(ReplyLibrary, AReplyWrittenInTheEditorIsFoundAndPastedIntoAnotherApplication) {
    QTextEdit target;
    target.setWindowTitle(QStringLiteral("target"));
    target.resize(360, 160);
    target.move(40, 600);
    ASSERT_TRUE(showAndWait(target));

    QProcess program;
    program.start(kProgram, {QStringLiteral("velmoraoffline://")});
    ASSERT_TRUE(program.waitForStarted(5000));
    ForeignProgram other;
    // The program holds its hot key.
    ASSERT_TRUE(other.waitHeld(keycode::S, xmask::Control, true, 30000));
    OtherClient input;
    const auto hotKey = [&] {
        input.press(keycode::Control);
        input.tap(keycode::S);
        input.release(keycode::Control);
        input.sync();
    };

    // The quick-reply window of an empty library, and its add button at the right of its head bar.
    target.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&target, 5000));
    hotKey();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownWindows(program).size() == 1; }, 5000));
    const QRect quick = windowArea(shownWindows(program).first());
    ASSERT_TRUE(quick.isValid());
    ASSERT_TRUE(waitForFocus(shownWindows(program).first()));
    input.click(QPoint(quick.right() + 1 - 109, quick.top() + 25));

    // The editor comes up in the group the window showed, with the keyboard in its title.
    QString editorWindow;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QStringList windows = shownWindows(program);
            editorWindow = windows.size() == 1 ? windows.first() : QString();
            return windowArea(editorWindow).size() == QSize(600, 400);
        },
        5000));
    // Out of the way of the test's input window in the middle of the screen.
    run({QStringLiteral("windowmove"), QStringLiteral("--sync"), editorWindow, QStringLiteral("420"),
         QStringLiteral("40")});
    const QRect editor = windowArea(editorWindow);
    ASSERT_TRUE(waitForFocus(editorWindow));
    type(QStringLiteral("Greeting"));
    keys(QStringLiteral("Tab"));
    type(QStringLiteral("Hello from the editor"));
    // Save, at the bottom right (Ctrl+S is the program's own hot key here).
    input.click(QPoint(editor.left() + 532, editor.top() + 365));
    QTest::qWait(1500); // the toast over the editor goes
    keys(QStringLiteral("ctrl+w"));

    ASSERT_TRUE(QTest::qWaitFor([&] { return shownWindows(program).isEmpty(); }, 5000));

    // Found by a search, and pasted with the first row's digit key.
    target.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&target, 5000));
    hotKey();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownWindows(program).size() == 1; }, 5000));
    ASSERT_TRUE(waitForFocus(shownWindows(program).first()));
    keys(QStringLiteral("ctrl+f"));
    type(QStringLiteral("editor"));
    QTest::qWait(300);
    keys(QStringLiteral("ctrl+1"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return target.toPlainText() == QLatin1String("Hello from the editor"); }, 8000))
        << target.toPlainText().toStdString();

    program.terminate();
    EXPECT_TRUE(program.waitForFinished(5000));
}

} // namespace
} // namespace velmora
