// Backups of the built program, made in one home and restored in another through the Backup page's own
// buttons, clicked and typed through the X server: a local archive through the file dialog, and the cloud
// copy through a shared cloud folder. What the second home holds afterwards is compared with the first, and
// the restored hot key and the open windows are tried as the user would.
#include "preferences/RecordingHost.h"
#include "preferences/window/MenuButton.h"
#include "preferences/window/MenuView.h"
#include "preferences/window/RoundedWindow.h"
#include "preferences/window/SettingVC.h"
#include "preferences/window/SettingWC.h"
#include "reply/ExchangeFixture.h"
#include "reply/TestReplyHost.h"
#include "reply/backup/BackupViewController.h"
#include "settings/ConfigModel.h"
#include "support/Keycodes.h"
#include "support/OtherClient.h"
#include "support/Processes.h"
#include "support/ProgramFixture.h"
#include "support/ProgramWindows.h"
#include "support/RealKeyboard.h"
#include "support/RealPointer.h"
#include "support/ServicesFile.h"
#include "support/Windows.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using namespace test;

/// The hot key of the filled library: Control-Option-K, which is Ctrl-Alt-K here.
constexpr quint16 kRestoredModifiers = xmask::Control | xmask::Mod1;
constexpr quint8 kAlt = 64;

/// The shown window of that size, once there is one.
QString windowSized(const QProcess &program, QSize size) {
    return waitForWindow({QStringLiteral("--pid"), QString::number(program.processId())},
                         [size](QRect area) { return area.size() == size; });
}

/// A window of the program that was not among `before`, once it shows; empty when none came in time.
QString newWindow(const QProcess &program, const QStringList &before) {
    QString found;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            for (const QString &window : shownWindows(program.processId())) {
                if (!before.contains(window)) {
                    found = window;
                }
            }
            return !found.isEmpty();
        },
        10000));
    return found;
}

/// Where the Backup page's controls lie in the preferences window: the window laid out here, in this process
/// and in a home of its own signed in to a cloud folder, with the same fonts and texts as the program's.
class Layout {
public:
    Layout() {
        writeServices({{QStringLiteral("cloud/folder"), m_home.folder(QStringLiteral("cloud"))}});
        const RecordingHost preferences;
        const TestReplyHost reply;
        SettingWC controller;
        auto *page = new BackupViewController();
        controller.settingVc()->setBackupPage(page, {});
        controller.showWindow(1);
        static_cast<void>(QTest::qWaitForWindowExposed(controller.window(), 5000));
        QWidget *window = controller.window();
        const auto at = [window](QWidget *widget) { return centreIn(window, widget); };
        for (MenuButton *button : controller.settingVc()->menuView()->buttons()) {
            if (button->tag() == 1) {
                menu = at(button);
            }
        }
        exportButton = at(page->exportButton());
        importButton = at(page->importButton());
        uploadButton = at(page->uploadButton());
        downloadButton = at(page->downloadButton());
        window->hide();
    }

    QPoint menu;
    QPoint exportButton;
    QPoint importButton;
    QPoint uploadButton;
    QPoint downloadButton;

private:
    LibraryHome m_home;
};

class BackupProgramTest : public ProgramFixture {
protected:
    void TearDown() override {
        ProgramFixture::TearDown();
        // The restored hot key too, which a dying program may still hold.
        EXPECT_TRUE(waitHeld(keycode::K, kRestoredModifiers, false));
    }

    static void stop(QProcess &process) {
        process.kill();
        EXPECT_TRUE(process.waitForFinished(5000));
    }

    bool held(quint8 key, quint16 modifiers) { return other.isHeld(key, modifiers); }
    bool waitHeld(quint8 key, quint16 modifiers, bool wanted = true) {
        return other.waitHeld(key, modifiers, wanted);
    }

    /// The program's preferences window, moved to the top left of the screen, out of the way of the
    /// manager; its top-left corner.
    static std::optional<QPoint> preferencesAtTopLeft(const QProcess &program) {
        const QString window = windowSized(program, QSize(SettingVC::kWidth, SettingVC::kHeight));
        if (window.isEmpty()) {
            return std::nullopt;
        }
        xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), window, QStringLiteral("0"),
                 QStringLiteral("0")});
        return windowArea(window).topLeft();
    }

    /// Opens the reply manager through the quick-reply window's edit button (nothing is selected in a new
    /// library), puts it at the right of the screen, beside the preferences window, and answers it.
    QString openManager(const QProcess &program) {
        const QStringList before = shownWindows(program.processId());
        input.chord({keycode::Control}, keycode::S);
        input.sync();
        const QString quick = newWindow(program, before);
        if (quick.isEmpty() || !waitForKeyboard(quick)) {
            return {};
        }
        const QRect at = windowArea(quick);
        input.click(QPoint(at.right() + 1 - 81, at.top() + 25));
        const QString manager = windowSized(program, QSize(500, 700));
        if (!manager.isEmpty()) {
            xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), manager, QStringLiteral("930"),
                     QStringLiteral("100")});
        }
        return manager;
    }

    /// What the window shows now.
    static QImage picture(const QString &window) {
        return QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).toImage();
    }

    /// What the window shows, once it has not changed for a while: another process's window can only be seen
    /// to be drawn.
    static QImage settledPicture(const QString &window) {
        QImage last = picture(window);
        QElapsedTimer unchanged;
        unchanged.start();
        static_cast<void>(QTest::qWaitFor(
            [&] {
                QImage now = picture(window);
                if (now != last) {
                    last = std::move(now);
                    unchanged.restart();
                }
                return unchanged.elapsed() >= 300;
            },
            10000));
        return last;
    }

    /// Presses the restored hot key over a window of the test's own and picks the first reply with its digit
    /// key: answers what arrived there.
    QString pasteFirstReply(const QProcess &program) {
        QTextEdit target;
        target.setWindowTitle(QStringLiteral("target"));
        target.resize(360, 160);
        target.move(300, 650);
        if (!showAndWait(target)) {
            return {};
        }
        EXPECT_TRUE(activateAndWait(target));
        const QStringList before = shownWindows(program.processId());
        input.chord({keycode::Control, kAlt}, keycode::K);
        input.sync();
        // The quick-reply window is up when it has the keyboard; the digit key goes to it then.
        const QString quick = newWindow(program, before);
        EXPECT_FALSE(quick.isEmpty()) << "no quick-reply window";
        EXPECT_TRUE(waitForKeyboard(quick)) << "the quick-reply window did not get the keyboard";
        RealKeyboard::key(QStringLiteral("ctrl+1"));
        static_cast<void>(QTest::qWaitFor([&] { return !target.toPlainText().isEmpty(); }, 8000));
        return target.toPlainText();
    }

    /// The second home's program, with its preferences window at the top left and the manager (behind it,
    /// the quick-reply window) open on its empty library while that is replaced.
    struct Restoring {
        QProcess *program = nullptr;
        QPoint origin;
        QString manager;
        QImage emptyManager;
    };
    Restoring startRestoring() {
        Restoring r;
        r.program = &start();
        r.origin = preferencesAtTopLeft(*r.program).value_or(QPoint());
        EXPECT_TRUE(waitHeld(keycode::S, xmask::Control))
            << (r.program->state() == QProcess::Running ? "running: " : "ended: ")
            << r.program->readAllStandardError().toStdString();
        r.manager = openManager(*r.program);
        EXPECT_FALSE(r.manager.isEmpty());
        r.emptyManager = settledPicture(r.manager);
        return r;
    }

    /// The import or download ended with the restored hot key held and the default one let go, the library
    /// is the first home's, the open manager shows it, and the quick-reply window pastes its first reply.
    void expectRestored(const Restoring &r, const LibraryHome &source, const LibraryHome &target) {
        ASSERT_TRUE(waitHeld(keycode::K, kRestoredModifiers));
        EXPECT_TRUE(waitHeld(keycode::S, xmask::Control, false));
        const LibrarySnapshot library = snapshotOf(source);
        EXPECT_EQ(snapshotOf(target), library);
        EXPECT_TRUE(QTest::qWaitFor([&] { return picture(r.manager) != r.emptyManager; }, 5000))
            << "the manager did not reload";
        EXPECT_EQ(pasteFirstReply(*r.program), library.replies[0][0].content.plainText());
    }

    OtherClient input;
};

TEST_F(BackupProgramTest, AnArchiveExportedInOneHomeRestoresInAnotherWithItsHotKeyAndOpenWindows) {
    const Layout layout;
    LibraryHome source;
    source.fill();
    // The export's folder panel opens in the Desktop folder, and its Return chooses that folder.
    const QString desktop = source.folder(QStringLiteral("Desktop"));
    QProcess &first = start();
    ASSERT_TRUE(waitHeld(keycode::K, kRestoredModifiers));
    const std::optional<QPoint> origin = preferencesAtTopLeft(first);
    ASSERT_TRUE(origin);
    RealPointer::click(*origin + layout.menu);
    const QStringList windows = shownWindows(first.processId());
    RealPointer::click(*origin + layout.exportButton);
    const QString folderPanel = newWindow(first, windows);
    ASSERT_FALSE(folderPanel.isEmpty());
    ASSERT_TRUE(waitForKeyboard(folderPanel));
    RealKeyboard::key(QStringLiteral("Return"));
    QString archive;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QStringList made =
                QDir(desktop).entryList({QStringLiteral("Velmora_backup_*")}, QDir::Files);
            archive = made.size() == 1 ? desktop + QLatin1Char('/') + made.first() : QString();
            return !archive.isEmpty() &&
                   QProcess::execute(QStringLiteral("unzip"), {QStringLiteral("-tqq"), archive}) == 0;
        },
        20000))
        << QDir(desktop).entryList().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(QFileInfo(archive).fileName().startsWith(QStringLiteral("Velmora_backup_All backup_")));
    stop(first);

    LibraryHome target;
    const QString targetDesktop = target.folder(QStringLiteral("Desktop"));
    ASSERT_TRUE(QFile::copy(archive, targetDesktop + QStringLiteral("/") + QFileInfo(archive).fileName()));
    const Restoring second = startRestoring();
    RealPointer::click(second.origin + layout.menu);
    const QStringList before = shownWindows(second.program->processId());
    RealPointer::click(second.origin + layout.importButton);
    const QString panel = newWindow(*second.program, before);
    ASSERT_FALSE(panel.isEmpty());
    ASSERT_TRUE(waitForKeyboard(panel));
    RealKeyboard::type(QFileInfo(archive).fileName());
    RealKeyboard::key(QStringLiteral("Return"));
    // A first Return may only close the completion list under the name; the panel then stays.
    const auto panelShown = [&] { return shownWindows(second.program->processId()).contains(panel); };
    if (!QTest::qWaitFor([&] { return !panelShown(); }, 3000) && panelShown() && hasKeyboard(panel)) {
        RealKeyboard::key(QStringLiteral("Return"));
    }
    expectRestored(second, source, target);
}

TEST_F(BackupProgramTest, ACloudCopyUploadedInOneHomeRestoresInAnotherOnceItsFilesHaveArrived) {
    const Layout layout;
    const QString cloud = freshFolder(QStringLiteral("shared cloud"));
    const QString documents = cloud + QStringLiteral("/Velmora/Documents");
    LibraryHome source;
    source.fill();
    writeServices({{QStringLiteral("cloud/folder"), cloud}});
    QProcess &first = start();
    ASSERT_TRUE(waitHeld(keycode::K, kRestoredModifiers));
    const std::optional<QPoint> origin = preferencesAtTopLeft(first);
    ASSERT_TRUE(origin);
    RealPointer::click(*origin + layout.menu);
    RealPointer::click(*origin + layout.uploadButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return QFile::exists(documents + QStringLiteral("/backup_date")); }, 20000));
    stop(first);
    EXPECT_EQ(QDir(documents).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("backup_date"), QStringLiteral("config.data"),
                           QStringLiteral("reply.sqlite")}));

    LibraryHome target;
    writeServices({{QStringLiteral("cloud/folder"), cloud}});
    const Restoring second = startRestoring();

    // The sync client is still writing a newer database beside the old one: the download waits for it.
    const QString partial = documents + QStringLiteral("/.reply.sqlite.part");
    ASSERT_TRUE(QFile::copy(documents + QStringLiteral("/reply.sqlite"), partial));
    RealPointer::click(second.origin + layout.menu);
    RealPointer::click(second.origin + layout.downloadButton);
    // Kept fixed: a download that waits shows nothing, and what is shown is that the library is not replaced
    // for a good while.
    QTest::qWait(5000);
    EXPECT_TRUE(held(keycode::S, xmask::Control)) << "restored while the copy was still arriving";
    ASSERT_TRUE(QFile::remove(partial));
    expectRestored(second, source, target);
}

} // namespace
} // namespace velmora
