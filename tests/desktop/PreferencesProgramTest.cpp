// The preferences of the built program: its window clicked through the X server's pointer, keys typed
// through XTEST, and what it leaves for the desktop.
#include "foundation/bundle/DesktopEntryFile.h"
#include "foundation/defaults/KXCUserDefaults.h"
#include "platform/archive/PlistValue.h"
#include "platform/core/Folders.h"
#include "platform/defaults/DefaultsStore.h"
#include "platform/loginitem/LoginItem.h"
#include "preferences/PreferencesHost.h"
#include "preferences/pages/GeneralViewController.h"
#include "preferences/window/RoundedWindow.h"
#include "preferences/window/SettingVC.h"
#include "preferences/window/SettingWC.h"
#include "settings/ConfigModel.h"
#include "shortcut/KXShortcutView.h"
#include "support/ForeignProgram.h"
#include "support/Keycodes.h"
#include "support/OtherClient.h"
#include "support/RealPointer.h"
#include "support/TestHome.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace test;

const QString kBuilt = QStringLiteral(VELMORA_BINARY_DIR "/bin");

/// Where the General page's controls lie in the preferences window: the window laid out here, in this
/// process, with the same fonts and texts as the program's.
class Layout : public PreferencesHost {
public:
    Layout() : m_config(ConfigModel::defaultConfig()) {
        install(this);
        SettingWC controller;
        GeneralViewController *page = controller.settingVc()->generalPage();
        controller.window()->show();
        static_cast<void>(QTest::qWaitForWindowExposed(controller.window(), 5000));
        QTest::qWait(100);
        recorder = page->hotkeyView()->mapTo(controller.window(), page->hotkeyView()->rect().center());
        language = page->languageBtn()->mapTo(controller.window(), page->languageBtn()->rect().center());
        QCheckBox *login = page->autoLoginBtn();
        loginBox = login->mapTo(controller.window(), QPoint(8, login->height() / 2));
        controller.window()->hide();
        install(nullptr);
    }
    [[nodiscard]] const ConfigModel &config() const override { return m_config; }
    void changeConfig(const std::function<void(ConfigModel &)> &) override {}
    void resetHotkey() override {}
    void loadStatusItem() override {}

    QPoint recorder;
    QPoint loginBox;
    QPoint language;

private:
    ConfigModel m_config;
};

class PreferencesProgramTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const auto &process : started) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
        const std::vector<qint64> others = othersStarted();
        for (const qint64 pid : others) {
            ::kill(pid_t(pid), SIGKILL);
        }
        // A kill only asks: the next test starts its own program at once, and finds the hot key taken while
        // the X server still holds the grabs of one that is dying.
        EXPECT_TRUE(QTest::qWaitFor([&] { return std::none_of(others.begin(), others.end(), alive); }, 5000));
        EXPECT_TRUE(waitHeld(keycode::S, xmask::Control, false));
    }

    /// Running, not gone or a zombie that no one has reaped.
    static bool alive(qint64 pid) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) {
            return false;
        }
        const QByteArray line = stat.readAll();
        const qsizetype end = line.lastIndexOf(')');
        return end >= 0 && line.mid(end + 2, 1) != "Z";
    }

    QProcess &start(const QString &program = kBuilt + QStringLiteral("/Velmora"),
                    const QStringList &arguments = {}) {
        started.push_back(std::make_unique<QProcess>());
        QProcess &process = *started.back();
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForStarted(5000));
        return process;
    }

    /// Another program can no longer take the combination: one of ours holds it.
    bool held(quint8 key, quint16 modifiers) { return other.isHeld(key, modifiers); }
    bool waitHeld(quint8 key, quint16 modifiers, bool wanted = true) {
        return other.waitHeld(key, modifiers, wanted);
    }

    static QByteArray run(const QString &program, const QStringList &arguments) {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(15000);
        return process.readAllStandardOutput();
    }
    /// The top-left corner of the program's preferences window on the screen.
    static std::optional<QPoint> windowOrigin() {
        std::optional<QPoint> origin;
        static_cast<void>(QTest::qWaitFor(
            [&] {
                const QString id =
                    QString::fromUtf8(
                        run(QStringLiteral("xdotool"),
                            {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                             QStringLiteral("--name"), QStringLiteral("^Velmora Preferences$")}))
                        .trimmed()
                        .section(QLatin1Char('\n'), 0, 0);
                if (id.isEmpty()) {
                    return false;
                }
                const QString shell =
                    QString::fromUtf8(run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"),
                                                                      QStringLiteral("--shell"), id}));
                int x = -1;
                int y = -1;
                for (const QString &line : shell.split(QLatin1Char('\n'))) {
                    if (line.startsWith(QStringLiteral("X="))) {
                        x = line.mid(2).toInt();
                    } else if (line.startsWith(QStringLiteral("Y="))) {
                        y = line.mid(2).toInt();
                    }
                }
                if (x < 0 || y < 0) {
                    return false;
                }
                origin = QPoint(x, y);
                return true;
            },
            10000));
        return origin;
    }
    static void click(QPoint global) {
        RealPointer::moveTo(global);
        RealPointer::press();
        RealPointer::release();
        QTest::qWait(200);
    }
    void chord(std::initializer_list<quint8> modifiers, quint8 key) {
        keys.chord(modifiers, key);
        QTest::qWait(300);
    }
    /// Programs of ours that this test did not start itself (a restart, a start through the scheme).
    std::vector<qint64> othersStarted() const {
        std::vector<qint64> pids;
        for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            bool number = false;
            const qint64 pid = entry.toLongLong(&number);
            const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(entry));
            if (!number || QFileInfo(exe).fileName() != QStringLiteral("Velmora")) {
                continue;
            }
            QFile environ(QStringLiteral("/proc/%1/environ").arg(entry));
            if (!environ.open(QIODevice::ReadOnly) ||
                !environ.readAll().contains(
                    QByteArray(QByteArray("HOME=") + qgetenv("HOME") + QByteArray(1, 0)))) {
                continue;
            }
            if (std::none_of(started.begin(), started.end(),
                             [&](const auto &p) { return p->processId() == pid; })) {
                pids.push_back(pid);
            }
        }
        return pids;
    }

    ForeignProgram other;
    OtherClient keys;
    std::vector<std::unique_ptr<QProcess>> started;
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

    // One that another program holds is refused, and the hot key stays as it was.
    ASSERT_TRUE(other.grab(keycode::F5, xmask::Control));
    click(*origin + layout.recorder);
    chord({keycode::Control}, keycode::F5);
    chord({keycode::Shift}, keycode::Escape);
    other.ungrab(keycode::F5, xmask::Control);
    EXPECT_TRUE(held(keycode::K, xmask::Control | xmask::Shift));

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
    second.kill();
    ASSERT_TRUE(second.waitForFinished(5000));
    start();
    QTest::qWait(2000);
    EXPECT_FALSE(held(keycode::K, xmask::Control | xmask::Shift));
    EXPECT_FALSE(held(keycode::S, xmask::Control));
}

// The login item of a copy installed where its path has blanks: the desktop's session would run the autostart
// entry at login, and that starts the copy without a window; the helper ends after ten seconds.
TEST_F(PreferencesProgramTest, LaunchAtLoginStartsTheProgramWithoutAWindowFromAnInstallation) {
    const Layout layout;
    const QString bin = freshFolder(QStringLiteral("Velmora install/bin"));
    for (const QString &name : {QStringLiteral("Velmora"), QStringLiteral("VelmoraHelper")}) {
        ASSERT_TRUE(QFile::copy(kBuilt + QLatin1Char('/') + name, bin + QLatin1Char('/') + name));
    }
    QProcess &installed = start(bin + QStringLiteral("/Velmora"));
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
    QProcess &helper = start(command->first(), command->mid(1));
    EXPECT_TRUE(waitHeld(keycode::S, xmask::Control));
    const std::vector<qint64> opened = othersStarted();
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(opened[0])),
              bin + QStringLiteral("/Velmora"));
    EXPECT_TRUE(run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                QStringLiteral("--pid"), QString::number(opened[0])})
                    .trimmed()
                    .isEmpty());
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
    chord({}, kReturn);
    QTest::qWait(700);
    chord({}, kReturn);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return othersStarted().size() == 1; }, 10000));
    EXPECT_TRUE(waitHeld(keycode::S, xmask::Control));
    const bool german = QTest::qWaitFor(
        [&] {
            return !run(QStringLiteral("xdotool"),
                        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                         QStringLiteral("^Velmora-Einstellungen$")})
                        .trimmed()
                        .isEmpty();
        },
        10000);
    EXPECT_TRUE(german);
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
