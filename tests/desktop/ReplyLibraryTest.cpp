// The built program with an empty library: a reply written in the editor, reached from the quick-reply
// window, is found by a search and pasted into another application.
#include "support/Keycodes.h"
#include "support/OtherClient.h"
#include "support/Processes.h"
#include "support/ProgramFixture.h"
#include "support/ProgramWindows.h"
#include "support/RealKeyboard.h"
#include "support/Windows.h"

#include <QProcess>
#include <QRect>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace test;

using ReplyLibrary = ProgramFixture;

TEST_F(ReplyLibrary, AReplyWrittenInTheEditorIsFoundAndPastedIntoAnotherApplication) {
    QTextEdit target;
    target.setWindowTitle(QStringLiteral("target"));
    target.resize(360, 160);
    target.move(40, 600);
    ASSERT_TRUE(showAndWait(target));

    QProcess &program = start({QStringLiteral("velmoraoffline://")});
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
    ASSERT_TRUE(activateAndWait(target));
    hotKey();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownWindows(program.processId()).size() == 1; }, 5000));
    const QRect quick = windowArea(shownWindows(program.processId()).first());
    ASSERT_TRUE(quick.isValid());
    ASSERT_TRUE(waitForKeyboard(shownWindows(program.processId()).first()));
    input.click(QPoint(quick.right() + 1 - 109, quick.top() + 25));

    // The editor comes up in the group the window showed, with the keyboard in its title.
    QString editorWindow;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QStringList windows = shownWindows(program.processId());
            editorWindow = windows.size() == 1 ? windows.first() : QString();
            return windowArea(editorWindow).size() == QSize(600, 400);
        },
        5000));
    // Out of the way of the test's input window in the middle of the screen.
    xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), editorWindow, QStringLiteral("420"),
             QStringLiteral("40")});
    const QRect editor = windowArea(editorWindow);
    ASSERT_TRUE(waitForKeyboard(editorWindow));
    RealKeyboard::type(QStringLiteral("Greeting"));
    RealKeyboard::key(QStringLiteral("Tab"));
    RealKeyboard::type(QStringLiteral("Hello from the editor"));
    // Save, at the bottom right (Ctrl+S is the program's own hot key here).
    input.click(QPoint(editor.left() + 532, editor.top() + 365));
    // Saved once its toast shows, over the editor, which keeps the keyboard.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownWindows(program.processId()).size() == 2; }, 10000));
    RealKeyboard::key(QStringLiteral("ctrl+w"));

    ASSERT_TRUE(QTest::qWaitFor([&] { return shownWindows(program.processId()).isEmpty(); }, 10000));

    // Found by a search, and pasted with the first row's digit key.
    ASSERT_TRUE(activateAndWait(target));
    hotKey();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownWindows(program.processId()).size() == 1; }, 5000));
    ASSERT_TRUE(waitForKeyboard(shownWindows(program.processId()).first()));
    RealKeyboard::key(QStringLiteral("ctrl+f"));
    RealKeyboard::type(QStringLiteral("editor"));
    RealKeyboard::key(QStringLiteral("ctrl+1"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return target.toPlainText() == QLatin1String("Hello from the editor"); }, 8000))
        << target.toPlainText().toStdString();

    program.terminate();
    EXPECT_TRUE(program.waitForFinished(5000));
}

} // namespace
} // namespace velmora
