// What `cmake --install` lays out, in a prefix of its own: the files a desktop looks for, accepted by the
// desktop's own validators, and programs that start from there and find each other through the entry.
#include "foundation/bundle/DesktopEntryFile.h"
#include "support/Keycodes.h"
#include "support/OtherClient.h"
#include "support/Processes.h"
#include "support/ProgramFixture.h"
#include "support/ProgramWindows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

using namespace test;

const QString kEntry = QStringLiteral("share/applications/app.velmora.Velmora.desktop");
const QString kMetainfo = QStringLiteral("share/metainfo/app.velmora.Velmora.metainfo.xml");

class InstallationTest : public ProgramFixture {
protected:
    static void SetUpTestSuite() {
        prefix = std::make_unique<QTemporaryDir>();
        installed = runProcess(QStringLiteral(VELMORA_CMAKE_COMMAND),
                               {QStringLiteral("--install"), QStringLiteral(VELMORA_BINARY_DIR),
                                QStringLiteral("--prefix"), prefix->path()},
                               60000);
    }
    static void TearDownTestSuite() { prefix.reset(); }

    void SetUp() override {
        ASSERT_EQ(installed.exitCode, 0) << installed.output.toStdString() << installed.errors.toStdString();
    }

    static QString path(const QString &relative) { return prefix->path() + QLatin1Char('/') + relative; }

    QProcess &start(const QString &relative,
                    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment()) {
        QProcess &process = this->process();
        process.setProcessEnvironment(environment);
        // What the programs it starts say goes here too, for the message of a failure.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(path(relative), {});
        EXPECT_TRUE(process.waitForStarted(5000));
        return process;
    }

    /// Presses the default hot key as a user would, until the program shows more than `before` windows: its
    /// quick-reply window has joined them. Pressed again while the program may still be starting; a probe
    /// that took the key itself for a moment could instead meet the program's own first grab and make it
    /// fail.
    bool hotKeyOpensAWindow(qint64 pid, int before) {
        return QTest::qWaitFor(
            [&] {
                keys.chord({keycode::Control}, keycode::S);
                return QTest::qWaitFor([&] { return shownWindows(pid).size() > before; }, 3000);
            },
            30000);
    }

    /// The processes running the installed Velmora, whoever started them.
    static std::vector<qint64> installedProgramsRunning() {
        std::vector<qint64> pids;
        const QString program = QFileInfo(path(QStringLiteral("bin/Velmora"))).canonicalFilePath();
        for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            bool number = false;
            const qint64 pid = entry.toLongLong(&number);
            QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
            if (!number || QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(entry)) != program ||
                !stat.open(QIODevice::ReadOnly)) {
                continue;
            }
            // A zombie has let go of everything.
            const QByteArray line = stat.readAll();
            const qsizetype end = line.lastIndexOf(')');
            if (end >= 0 && line.mid(end + 2, 1) != "Z") {
                pids.push_back(pid);
            }
        }
        return pids;
    }

    static inline std::unique_ptr<QTemporaryDir> prefix;
    static inline ProcessResult installed;
    OtherClient keys;
};

TEST_F(InstallationTest, CarriesBothProgramsTheEntryTheIconsAndTheMetainfo) {
    for (const QString &program : {QStringLiteral("bin/Velmora"), QStringLiteral("bin/VelmoraHelper")}) {
        EXPECT_TRUE(QFileInfo(path(program)).isExecutable()) << program.toStdString();
    }
    for (const QString &file : {kEntry, kMetainfo, QStringLiteral("share/doc/velmora/copyright")}) {
        EXPECT_TRUE(QFileInfo(path(file)).isFile()) << file.toStdString();
    }
    const QImage scalable(path(QStringLiteral("share/icons/hicolor/scalable/apps/app.velmora.Velmora.svg")));
    EXPECT_FALSE(scalable.isNull());
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage icon(
            path(QStringLiteral("share/icons/hicolor/%1x%1/apps/app.velmora.Velmora.png").arg(size)));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
        // Drawn, not an empty square: the middle is the picture's white bubble.
        EXPECT_GT(qAlpha(icon.pixel(size / 2, size / 2)), 200) << size;
    }
}

TEST_F(InstallationTest, TheDesktopsValidatorsAcceptTheEntryAndTheMetainfo) {
    const struct {
        QString program;
        QStringList arguments;
    } checks[] = {
        {QStringLiteral("desktop-file-validate"), {path(kEntry)}},
        {QStringLiteral("appstreamcli"),
         {QStringLiteral("validate"), QStringLiteral("--no-net"), path(kMetainfo)}},
        // The metainfo and the entry it launches, as a software centre reads them together.
        {QStringLiteral("appstreamcli"),
         {QStringLiteral("validate-tree"), QStringLiteral("--no-net"), prefix->path()}},
    };
    for (const auto &check : checks) {
        const ProcessResult result = runProcess(check.program, check.arguments, 60000);
        EXPECT_EQ(result.exitCode, 0)
            << check.program.toStdString() << " " << check.arguments.join(' ').toStdString() << "\n"
            << result.output.toStdString() << result.errors.toStdString();
        // desktop-file-validate exits 0 on mere warnings, which would still be faults of ours.
        EXPECT_FALSE(result.output.contains("warning") || result.output.contains("error"))
            << result.output.toStdString();
    }
}

TEST_F(InstallationTest, TheEntryStartsTheInstalledProgramForTheScheme) {
    const std::optional<ext::DesktopEntryFile> entry = ext::DesktopEntryFile::read(path(kEntry));
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->value(QStringLiteral("MimeType")), QStringLiteral("x-scheme-handler/velmoraoffline;"));
    EXPECT_EQ(entry->value(QStringLiteral("Icon")), QStringLiteral("app.velmora.Velmora"));
    EXPECT_EQ(entry->command({QStringLiteral("velmoraoffline://")}),
              QStringList({path(QStringLiteral("bin/Velmora")), QStringLiteral("velmoraoffline://")}));
}

TEST_F(InstallationTest, TheInstalledProgramOpensItsWindowAndAnswersTheHotKey) {
    QProcess &program = start(QStringLiteral("bin/Velmora"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownWindows(program.processId()).size() == 1; }, 30000))
        << program.readAll().toStdString();
    EXPECT_TRUE(hotKeyOpensAWindow(program.processId(), 1)) << program.readAll().toStdString();
}

// At login the session starts the helper; it opens the scheme, and the desktop's opener finds the installed
// entry (once the desktop's cache of entries has it, as a package's install brings about) and starts the
// program beside it, with no window.
TEST_F(InstallationTest, TheInstalledHelperStartsTheProgramThroughTheInstalledEntry) {
    const ProcessResult cached =
        runProcess(QStringLiteral("update-desktop-database"), {path(QStringLiteral("share/applications"))});
    ASSERT_EQ(cached.exitCode, 0) << cached.errors.toStdString();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_DIRS"),
                       path(QStringLiteral("share")) + QStringLiteral(":/usr/share"));
    QProcess &helper = start(QStringLiteral("bin/VelmoraHelper"), environment);

    ASSERT_TRUE(QTest::qWaitFor([&] { return installedProgramsRunning().size() == 1; }, 30000))
        << helper.readAll().toStdString();
    const qint64 pid = installedProgramsRunning().front();
    QTest::qWait(700); // kept fixed: what is shown is that no window comes
    EXPECT_TRUE(shownWindows(pid).isEmpty());
    EXPECT_TRUE(hotKeyOpensAWindow(pid, 0)) << helper.readAll().toStdString();
}

} // namespace
} // namespace velmora
