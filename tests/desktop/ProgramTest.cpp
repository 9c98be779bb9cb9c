// The built program, started in the test's home on the private desktop.
#include "support/Keycodes.h"
#include "support/OtherClient.h"
#include "support/Processes.h"
#include "support/ProgramFixture.h"
#include "support/ProgramWindows.h"
#include "support/TestHome.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace test;

class ProgramTest : public ProgramFixture {
protected:
    /// Runs a start that is to end by itself, and answers its exit code.
    int runToEnd(const QStringList &arguments = {}) {
        QProcess &process = start(arguments);
        if (!process.waitForFinished(15000)) {
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    /// The hot key is armed once another program can no longer take Control-S. A start can take long on a
    /// busy machine, the more so under the sanitizers.
    bool waitUntilArmed() { return other.waitHeld(keycode::S, xmask::Control, true, 30000); }

    /// The program's windows that the window manager shows.
    static int shownWindowCount(const QProcess &process) {
        return int(shownWindows(process.processId()).size());
    }

    static bool stillRunning(QProcess &process) {
        return !process.waitForFinished(500) && process.state() == QProcess::Running;
    }
};

TEST_F(ProgramTest, ASecondStartReachesTheFirstAndEnds) {
    QProcess &first = start({QStringLiteral("velmoraoffline://")});
    ASSERT_TRUE(waitUntilArmed());
    EXPECT_EQ(runToEnd({QStringLiteral("velmoraoffline://")}), 0);
    // Kept fixed: what is shown is that no window comes, and nothing tells when the first has heard.
    QTest::qWait(300);
    EXPECT_EQ(shownWindowCount(first), 0);
    // A second start by the user opens the running one's window (the quick-reply window, while there is no
    // settings window).
    EXPECT_EQ(runToEnd(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownWindowCount(first) == 1; }, 5000));
    EXPECT_TRUE(stillRunning(first));

    // A first process that died leaves its lock behind; the next start takes it over.
    first.kill();
    ASSERT_TRUE(first.waitForFinished(5000));
    QProcess &next = start({QStringLiteral("velmoraoffline://")});
    ASSERT_TRUE(waitUntilArmed());
    EXPECT_TRUE(stillRunning(next));
    EXPECT_EQ(runToEnd(), 0);

    // Ended by the desktop, it lets go of everything.
    next.terminate();
    ASSERT_TRUE(next.waitForFinished(5000));
    EXPECT_TRUE(other.grab(keycode::S, xmask::Control));
    other.ungrab(keycode::S, xmask::Control);
}

TEST_F(ProgramTest, AStartThroughTheSchemeOpensNoWindowAndAStartByTheUserDoes) {
    QProcess &login = start({QStringLiteral("velmoraoffline://")});
    ASSERT_TRUE(waitUntilArmed());
    // Kept fixed: what is shown is that no window comes after the start.
    QTest::qWait(700);
    EXPECT_EQ(shownWindowCount(login), 0);
    EXPECT_TRUE(stillRunning(login));
    login.terminate();
    ASSERT_TRUE(login.waitForFinished(5000));

    QProcess &user = start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownWindowCount(user) == 1; }, 10000));
}

TEST_F(ProgramTest, TheHotKeyOpensTheQuickReplyWindowAndClosesIt) {
    QProcess &process = start({QStringLiteral("velmoraoffline://")});
    ASSERT_TRUE(waitUntilArmed());
    const quint32 front = other.showWindow();
    ASSERT_NE(front, 0u);
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(front)});
    OtherClient keys;
    const auto pressHotKey = [&] {
        keys.press(keycode::Control);
        keys.tap(keycode::S);
        keys.release(keycode::Control);
    };
    pressHotKey();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownWindowCount(process) == 1; }, 5000));
    // Held down, it toggles once.
    keys.press(keycode::Control);
    keys.press(keycode::S);
    // Kept fixed: this is how long the key is held, while the server repeats it.
    QTest::qWait(800);
    keys.release(keycode::S);
    keys.release(keycode::Control);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownWindowCount(process) == 0; }, 5000));
    // Kept fixed: what is shown is that the window does not come back.
    QTest::qWait(300);
    EXPECT_EQ(shownWindowCount(process), 0);
    pressHotKey();
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownWindowCount(process) == 1; }, 5000));
    // Esc closes it.
    keys.tap(keycode::Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownWindowCount(process) == 0; }, 5000));
}

// The window manager shows the program's own icon on each of its windows, the quick-reply window too, and not
// a stand-in of its own (some window managers write theirs into the same property).
TEST_F(ProgramTest, EveryWindowCarriesTheProgramsIcon) {
    QProcess &process = start();
    ASSERT_TRUE(waitUntilArmed());
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownWindowCount(process) == 1; }, 10000));
    const QString settings = test::shownWindows(process.processId()).value(0);
    const quint32 front = other.showWindow();
    ASSERT_NE(front, 0u);
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(front)});
    OtherClient keys;
    keys.press(keycode::Control);
    keys.tap(keycode::S);
    keys.release(keycode::Control);
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownWindowCount(process) == 2; }, 5000));
    QString quick = test::shownWindows(process.processId()).value(1);
    if (quick == settings) {
        quick = test::shownWindows(process.processId()).value(0);
    }
    // The pictures that xprop draws of the property, or nothing without one.
    const auto icon = [](const QString &window) {
        const QByteArray shown =
            runProcess(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("-notype"),
                                                 QStringLiteral("_NET_WM_ICON")})
                .output;
        const qsizetype equals = shown.indexOf('=');
        return equals < 0 ? QByteArray() : shown.mid(equals + 1);
    };
    EXPECT_FALSE(icon(settings).isEmpty());
    EXPECT_EQ(icon(quick), icon(settings));
}

TEST_F(ProgramTest, WhatIsMissingStopsNothingAndWhatMattersIsSaid) {
    // No tray on this desktop, the hot key is another program's, and the library cannot be opened.
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.grab(keycode::S, xmask::Control); }, 5000));
    const QString data = freshFolder(QStringLiteral("data"));
    const SavedEnvironment saved({"XDG_DATA_HOME"});
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    ASSERT_TRUE(QDir().mkpath(data + QStringLiteral("/app.velmora.Velmora/Data/reply.sqlite/in the way")));

    QProcess &process = start({QStringLiteral("velmoraoffline://")});
    QByteArray errors;
    const bool said = QTest::qWaitFor(
        [&] {
            errors += process.readAllStandardError();
            return errors.contains("the hot key \xe2\x8c\x83S is held by another program") &&
                   errors.contains("the reply library");
        },
        10000);
    EXPECT_TRUE(said) << errors.toStdString();
    EXPECT_TRUE(stillRunning(process));
    // And it still answers a second start.
    EXPECT_EQ(runToEnd(), 0);
    other.ungrab(keycode::S, xmask::Control);
}

} // namespace
} // namespace velmora
