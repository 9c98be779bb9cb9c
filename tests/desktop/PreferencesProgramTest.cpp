// The preferences of the built program: its window clicked through the X server's pointer, keys typed
// through XTEST, and what it leaves for the desktop.
#include "foundation/bundle/DesktopEntryFile.h"
#include "foundation/defaults/KXCUserDefaults.h"
#include "platform/archive/PlistValue.h"
#include "platform/core/Folders.h"
#include "platform/defaults/DefaultsStore.h"
#include "platform/loginitem/LoginItem.h"
#include "preferences/RecordingHost.h"
#include "preferences/pages/GeneralViewController.h"
#include "preferences/window/RoundedWindow.h"
#include "preferences/window/SettingVC.h"
#include "preferences/window/SettingWC.h"
#include "settings/ConfigModel.h"
#include "shortcut/KXShortcutView.h"
#include "support/Keycodes.h"
#include "support/OtherClient.h"
#include "support/ProgramFixture.h"
#include "support/ProgramWindows.h"
#include "support/RealPointer.h"
#include "support/TestHome.h"
#include "support/Windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace test;

/// Where the General page's controls lie in the preferences window: the window laid out here, in this
/// process, with the same fonts and texts as the program's.
class Layout {
public:
    Layout() {
        const RecordingHost host;
        SettingWC controller;
        GeneralViewController *page = controller.settingVc()->generalPage();
        QWidget *window = controller.window();
        EXPECT_TRUE(showAndWait(*window));
        recorder = centreIn(window, page->hotkeyView());
        language = centreIn(window, page->languageBtn());
        QCheckBox *login = page->autoLoginBtn();
        loginBox = login->mapTo(window, QPoint(8, login->height() / 2));
        window->hide();
    }

    QPoint recorder;
    QPoint loginBox;
    QPoint language;
};

/// A copy of the programs in the home, where its path has blanks.
const QString kInstallation = QStringLiteral("Velmora install");

class PreferencesProgramTest : public ProgramFixture {
protected:
    void TearDown() override {
        ProgramFixture::TearDown();
        // A record this process stored goes from its own copy of the settings too, and the installed copy
        // goes; the files the programs changed come back after this.
        KXCUserDefaults::share().removeObjectForKey(ConfigModel::kDefaultsKey);
        QDir(QDir::homePath() + QLatin1Char('/') + kInstallation).removeRecursively();
    }

    /// Another program can no longer take the combination: one of ours holds it.
    bool held(quint8 key, quint16 modifiers) { return other.isHeld(key, modifiers); }
    bool waitHeld(quint8 key, quint16 modifiers, bool wanted = true) {
        return other.waitHeld(key, modifiers, wanted);
    }

    /// The top-left corner of the program's preferences window on the screen, once it has the keyboard.
    static std::optional<QPoint> windowOrigin() {
        const QString window =
            waitForWindow({QStringLiteral("--name"), QStringLiteral("^Velmora Preferences$")});
        return window.isEmpty() || !waitForKeyboard(window) ? std::nullopt
                                                            : std::optional(windowArea(window).topLeft());
    }
    static void click(QPoint global) { RealPointer::click(global); }
    void chord(std::initializer_list<quint8> modifiers, quint8 key) {
        keys.chord(modifiers, key);
        keys.sync();
    }

    /// The hot key that the programs have stored in the settings file; false when it has no record yet.
    static bool storedHotKey(std::optional<HotkeyModel> &hotKey) {
        const DefaultsStore written(Folders::config() + QStringLiteral("/defaults.plist"));
        const std::optional<ConfigModel> stored =
            ConfigModel::fromArchive(written.value(ConfigModel::kDefaultsKey).toData());
        hotKey = stored ? stored->shortcutHotKey : std::nullopt;
        return stored.has_value();
    }
    /// Waits until the settings file holds the hot key (none when not given).
    static bool waitStored(std::optional<qint64> keyCode) {
        return QTest::qWaitFor(
            [&] {
                std::optional<HotkeyModel> hotKey;
                return storedHotKey(hotKey) &&
                       (hotKey ? std::optional(hotKey->keyCode) : std::nullopt) == keyCode;
            },
            10000);
    }

    OtherClient keys;

private:
    /// What the programs store through the window (the hot key, the language, launch at login with the
    /// scheme's handler and the link it names) is put back once they are gone: the next test's program
    /// starts with the settings it would have had without this test.
    const SavedFiles m_stored{{Folders::config() + QStringLiteral("/defaults.plist"),
                               LoginItem::autostartPath(), LoginItem::schemeHandlerPath(),
                               LoginItem::mimeAppsPath(), Folders::data() + QStringLiteral("/bin/Velmora")}};
};

TEST_F(PreferencesProgramTest, ARecordedHotKeyWorksAtOnceAndAfterARestartAndAClearedOneGrabsNothing) {
    const Layout layout;
    QProcess &first = start();
    ASSERT_TRUE(waitHeld(keycode::S, xmask::Control));
    const std::optional<QPoint> origin = windowOrigin();
    ASSERT_TRUE(origin);

    click(*origin + layout.recorder);
    chord({keycode::Control, keycode::Shift}, keycode::K);
    EXPECT_TRUE(waitHeld(keycode::K, xmask::Control | xmask::Shift));
    // The old combination reaches other programs again.
    EXPECT_TRUE(waitHeld(keycode::S, xmask::Control, false));

    // One that another program holds is refused, with a toast, and the hot key stays as it was.
    ASSERT_TRUE(other.grab(keycode::F5, xmask::Control));
    click(*origin + layout.recorder);
    const qsizetype windows = shownWindows(first.processId()).size();
    chord({keycode::Control}, keycode::F5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shownWindows(first.processId()).size() > windows; }, 10000));
    chord({keycode::Shift}, keycode::Escape);
    other.ungrab(keycode::F5, xmask::Control);
    EXPECT_TRUE(waitHeld(keycode::K, xmask::Control | xmask::Shift));
    EXPECT_TRUE(waitStored(VirtualKey::K));

    first.kill();
    ASSERT_TRUE(first.waitForFinished(5000));
    QProcess &second = start();
    EXPECT_TRUE(waitHeld(keycode::K, xmask::Control | xmask::Shift));
    EXPECT_FALSE(held(keycode::S, xmask::Control));

    const std::optional<QPoint> again = windowOrigin();
    ASSERT_TRUE(again);
    click(*again + layout.recorder);
    chord({keycode::Shift}, 22);
    EXPECT_TRUE(waitHeld(keycode::K, xmask::Control | xmask::Shift, false));
    EXPECT_TRUE(waitStored(std::nullopt));
    second.kill();
    ASSERT_TRUE(second.waitForFinished(5000));
    start();
    // Kept fixed, once the window is up: what is shown is that no combination is taken after the start.
    EXPECT_TRUE(windowOrigin());
    QTest::qWait(1000);
    EXPECT_FALSE(held(keycode::K, xmask::Control | xmask::Shift));
    EXPECT_FALSE(held(keycode::S, xmask::Control));
}

// The login item of a copy installed where its path has blanks: the desktop's session would run the autostart
// entry at login, and that starts the copy without a window; the helper ends after ten seconds.
TEST_F(PreferencesProgramTest, LaunchAtLoginStartsTheProgramWithoutAWindowFromAnInstallation) {
    const Layout layout;
    const QString bin = freshFolder(kInstallation + QStringLiteral("/bin"));
    for (const QString &name : {QStringLiteral("Velmora"), QStringLiteral("VelmoraHelper")}) {
        ASSERT_TRUE(QFile::copy(builtProgram(name), bin + QLatin1Char('/') + name));
    }
    QProcess &installed = startAt(bin + QStringLiteral("/Velmora"));
    ASSERT_TRUE(waitHeld(keycode::S, xmask::Control));
    const std::optional<QPoint> origin = windowOrigin();
    ASSERT_TRUE(origin);
    click(*origin + layout.loginBox);
    ASSERT_TRUE(QTest::qWaitFor([] { return LoginItem::isEnabled(); }, 5000));
    for (const QString &path : {LoginItem::autostartPath(), LoginItem::schemeHandlerPath()}) {
        EXPECT_EQ(QProcess::execute(QStringLiteral("desktop-file-validate"), {path}), 0)
            << path.toStdString();
    }
    // The choice is stored at once: it survives a kill.
    installed.kill();
    ASSERT_TRUE(installed.waitForFinished(5000));
    const DefaultsStore written(Folders::config() + QStringLiteral("/defaults.plist"));
    const std::optional<ConfigModel> stored =
        ConfigModel::fromArchive(written.value(ConfigModel::kDefaultsKey).toData());
    EXPECT_TRUE(stored && stored->autoBoot);

    const std::optional<ext::DesktopEntryFile> entry =
        ext::DesktopEntryFile::read(LoginItem::autostartPath());
    ASSERT_TRUE(entry);
    const std::optional<QStringList> command = entry->command();
    ASSERT_TRUE(command);
    EXPECT_EQ(command->first(), bin + QStringLiteral("/VelmoraHelper"));
    QProcess &helper = startAt(command->first(), command->mid(1));
    EXPECT_TRUE(waitHeld(keycode::S, xmask::Control));
    const std::vector<qint64> opened = othersStarted();
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(opened[0])),
              bin + QStringLiteral("/Velmora"));
    EXPECT_TRUE(shownWindows(opened[0]).isEmpty());
    ASSERT_TRUE(helper.waitForFinished(20000));
    EXPECT_EQ(helper.exitCode(), 0);
}

TEST_F(PreferencesProgramTest, ALanguageAndRestartLeaveOneProcessInThatLanguageWithAWorkingHotKey) {
    const Layout layout;
    QProcess &first = start();
    ASSERT_TRUE(waitHeld(keycode::S, xmask::Control));
    const std::optional<QPoint> origin = windowOrigin();
    ASSERT_TRUE(origin);
    // The last language of the list is German; the restart question's first button restarts.
    constexpr quint8 kEnd = 115;
    constexpr quint8 kReturn = 36;
    click(*origin + layout.language);
    chord({}, kEnd);
    const QString preferences = activeWindow();
    chord({}, kReturn);
    ASSERT_FALSE(waitForKeyboardOf(first.processId(), preferences).isEmpty());
    chord({}, kReturn);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return othersStarted().size() == 1; }, 10000));
    EXPECT_TRUE(waitHeld(keycode::S, xmask::Control));
    EXPECT_FALSE(
        waitForWindow({QStringLiteral("--name"), QStringLiteral("^Velmora-Einstellungen$")}).isEmpty());
    // Kept fixed: what is shown is that no further copy starts.
    QTest::qWait(1000);
    EXPECT_EQ(othersStarted().size(), 1U);
}

TEST_F(PreferencesProgramTest, UnreadableSettingsGiveTheDefaults) {
    KXCUserDefaults::share().setObject(PlistValue(QByteArray("\x00\x01 not a record", 16)),
                                       ConfigModel::kDefaultsKey);
    QProcess &process = start();
    EXPECT_TRUE(waitHeld(keycode::S, xmask::Control));
    QByteArray errors;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            errors += process.readAllStandardError();
            return errors.contains("the stored settings cannot be read");
        },
        10000))
        << errors.toStdString();
}

} // namespace
} // namespace velmora
