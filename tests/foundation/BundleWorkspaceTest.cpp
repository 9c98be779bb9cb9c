#include "foundation/bundle/AppBundle.h"
#include "foundation/bundle/DesktopEntryFile.h"
#include "foundation/bundle/Workspace.h"
#include "foundation/system/AppEnvironment.h"
#include "support/StdoutCapture.h"
#include "support/TestHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace velmora::ext {
namespace {

void writeFile(const QString &path, const QByteArray &bytes, bool executable = false) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    if (executable) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

QString dataHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

TEST(AppBundle, KnowsItsOwnFactsAndFolders) {
    EXPECT_EQ(APP_Version(), QStringLiteral("1.0.0"));
    EXPECT_EQ(APP_Build_Number(), QStringLiteral("1"));
    EXPECT_EQ(App_Name(), QStringLiteral("Velmora"));
    EXPECT_EQ(Bundle_Id(), QStringLiteral("app.velmora.Velmora"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(QCoreApplication::applicationFilePath()).constData(), &info), 0);
    EXPECT_EQ(OwnerAccountID(), qint64(info.st_uid));

    const struct {
        const char *name;
        QString path;
        QString expected;
    } folders[] = {
        {"documents", DocumentPath(), dataHome() + QStringLiteral("/app.velmora.Velmora/Data")},
        {"library", LibraryPath(), dataHome() + QStringLiteral("/app.velmora.Velmora")},
        {"caches", CachePath(),
         QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
             QStringLiteral("/app.velmora.Velmora")},
        {"pictures", AppDirectoryPath(SearchPathDirectory::Pictures),
         QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) +
             QStringLiteral("/app.velmora.Velmora")},
    };
    for (const auto &c : folders) {
        EXPECT_EQ(c.path, c.expected) << c.name;
        EXPECT_TRUE(QFileInfo(c.path).isDir()) << c.name;
    }
    EXPECT_EQ(AppDirectoryPath(static_cast<SearchPathDirectory>(77)), QString());
}

TEST(AppBundle, FindsShippedResources) {
    writeFile(dataHome() + QStringLiteral("/app.velmora.Velmora/sample.txt"), "s");
    EXPECT_EQ(BundlePath(QStringLiteral("sample.txt")),
              dataHome() + QStringLiteral("/app.velmora.Velmora/sample.txt"));
    EXPECT_EQ(BundlePath(QStringLiteral("translations/velmora_en.qm")),
              QStringLiteral(":/translations/velmora_en.qm"));
    EXPECT_EQ(BundlePath(QStringLiteral("no-such-resource")), std::nullopt);
    EXPECT_EQ(BundlePath(QString()), std::nullopt);
}

// Run by the next test in a child process whose environment marks a sandbox: the mark is read once.
TEST(AppBundleChild, DISABLED_SandboxedFoldersAreTheUserFoldersThemselves) {
    ASSERT_TRUE(AppIsSanbox());
    EXPECT_EQ(DocumentPath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_EQ(CachePath(), QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
    EXPECT_TRUE(QFileInfo(DocumentPath()).isDir());
}

TEST(AppBundle, SandboxedFoldersHaveNoOwnComponent) {
    EXPECT_FALSE(AppIsSanbox());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("APP_SANDBOX_CONTAINER_ID"), QString());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral(
                     "--gtest_filter=AppBundleChild.DISABLED_SandboxedFoldersAreTheUserFoldersThemselves")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

TEST(AppVersions, CompareNumerically) {
    const struct {
        const char *a;
        const char *b;
        int order;
    } cases[] = {
        {"1.10", "1.9", 1},   {"10.0", "9.5", 1}, {"0.1", "0", 1},     {"1.0", "1.0", 0},
        {"1.0", "1.0.1", -1}, {"007", "7", 0},    {"2.0b", "2.0a", 1}, {"", "0", -1},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(compareVersions(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.order)
            << c.a << " " << c.b;
        EXPECT_EQ(compareVersions(QString::fromLatin1(c.b), QString::fromLatin1(c.a)), -c.order)
            << c.a << " " << c.b;
    }
}

TEST(AppVersions, ChooseTheCopyToUse) {
    const QString xcode = QStringLiteral("/Users/u/Library/Developer/Xcode/DerivedData/X.app");
    const struct {
        const char *name;
        QList<AppCandidate> candidates;
        std::optional<QString> expected;
    } cases[] = {
        {"the Applications folder beats the version",
         {{QStringLiteral("/Users/u/Applications/X.app"), QStringLiteral("2.0")},
          {QStringLiteral("/Applications/X.app"), QStringLiteral("1.5")}},
         QStringLiteral("/Applications/X.app")},
        {"numeric versions",
         {{QStringLiteral("/opt/a"), QStringLiteral("1.9")},
          {QStringLiteral("/opt/b"), QStringLiteral("1.10")}},
         QStringLiteral("/opt/b")},
        {"no version sorts last",
         {{QStringLiteral("/opt/none"), QStringLiteral("0")},
          {QStringLiteral("/opt/some"), QStringLiteral("0.1")}},
         QStringLiteral("/opt/some")},
        {"ties keep the listed order",
         {{QStringLiteral("/opt/first"), QStringLiteral("1")},
          {QStringLiteral("/opt/second"), QStringLiteral("1")}},
         QStringLiteral("/opt/first")},
        {"build folders never count", {{xcode, QStringLiteral("9")}}, std::nullopt},
        {"nothing", {}, std::nullopt},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(chooseAppCandidate(c.candidates), c.expected) << c.name;
    }
}

TEST(DesktopEntryFile, ReadsKeysAndTheCommand) {
    const auto entry = DesktopEntryFile::parse(
        QStringLiteral("# comment\n[Desktop Entry]\nName=Tool\nName[de]=Werkzeug\n"
                       "Icon=tool\nExec=\"/opt/my tool/run\" --flag %U %i %c %k %%x %d\n"
                       "Comment=a\\sb\\nc\n[Desktop Action New]\nName=Other\n"),
        QStringLiteral("/apps/tool.desktop"));
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->value(QStringLiteral("Name")), QStringLiteral("Tool"));
    EXPECT_EQ(entry->value(QStringLiteral("Comment")), QStringLiteral("a b\nc"));
    const QByteArray locale = qgetenv("LC_ALL");
    qputenv("LC_ALL", "de_DE.UTF-8");
    EXPECT_EQ(entry->localizedValue(QStringLiteral("Name")), QStringLiteral("Werkzeug"));
    qputenv("LC_ALL", "fr_FR.UTF-8");
    EXPECT_EQ(entry->localizedValue(QStringLiteral("Name")), QStringLiteral("Tool"));
    if (locale.isNull()) {
        qunsetenv("LC_ALL");
    } else {
        qputenv("LC_ALL", locale);
    }
    EXPECT_EQ(
        entry->command({QStringLiteral("a b"), QStringLiteral("c")}),
        (QStringList{QStringLiteral("/opt/my tool/run"), QStringLiteral("--flag"), QStringLiteral("a b"),
                     QStringLiteral("c"), QStringLiteral("--icon"), QStringLiteral("tool"),
                     QStringLiteral("Tool"), QStringLiteral("/apps/tool.desktop"), QStringLiteral("%x")}));
    EXPECT_EQ(DesktopEntryFile::parse(QStringLiteral("[Desktop Entry]\nExec=run\n"))
                  ->command({QStringLiteral("f")}),
              (QStringList{QStringLiteral("run"), QStringLiteral("f")}));
    EXPECT_EQ(DesktopEntryFile::parse(QStringLiteral("[Desktop Entry]\nExec=\"unclosed\n"))->command(),
              std::nullopt);
    EXPECT_EQ(DesktopEntryFile::parse(QStringLiteral("[Other]\nName=x\n")), std::nullopt);
    EXPECT_TRUE(DesktopEntryFile::parse(QStringLiteral("[Desktop Entry]\nHidden=true\n"))->isHidden());
    EXPECT_EQ(desktopFileId(QStringLiteral("/usr/share/applications"),
                            QStringLiteral("/usr/share/applications/kde/foo.desktop")),
              QStringLiteral("kde-foo.desktop"));
}

// Applications of our own in the test's data folders. Each one records its arguments and then waits, so
// that it is running until the test ends it.
class Applications : public ::testing::Test {
protected:
    void SetUp() override {
        root = test::freshFolder(QStringLiteral("apps"));
        oldDataDirs = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_DIRS", QFile::encodeName(root + QStringLiteral("/system")));
        QDir(dataHome() + QStringLiteral("/applications")).removeRecursively();
        writeFile(root + QStringLiteral("/waiter"),
                  "#!/bin/sh\necho $$ >> \"$0.pids\"\nprintf '%s\\n' \"$@\" > \"$0.args\"\nexec sleep 60\n",
                  true);
        // The id is this process's own: tests that run beside this one start waiters too.
        waiter = QStringLiteral("test.velmora.Waiter") + QString::number(QCoreApplication::applicationPid());
        addEntry(dataHome(), waiter, QStringLiteral("Velmora Waiter"), QStringLiteral("1.0"),
                 root + QStringLiteral("/waiter %U"));
    }
    void TearDown() override {
        for (const QString &pid : readLines(root + QStringLiteral("/waiter.pids"))) {
            ::kill(pid.toInt(), SIGTERM);
        }
        QDir(dataHome() + QStringLiteral("/applications")).removeRecursively();
        qputenv("XDG_DATA_DIRS", oldDataDirs);
    }
    static QStringList readLines(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly)
                   ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                   : QStringList();
    }
    static QString addEntry(const QString &data, const QString &id, const QString &name,
                            const QString &version, const QString &exec, const QByteArray &extra = {}) {
        const QString path = data + QStringLiteral("/applications/") + id + QStringLiteral(".desktop");
        writeFile(path, "[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\nExec=" +
                            exec.toUtf8() + "\nX-AppImage-Version=" + version.toUtf8() + "\n" + extra);
        return path;
    }
    QString root;
    QString waiter;
    QByteArray oldDataDirs;
};

TEST_F(Applications, FindsEntriesAndTheirVersions) {
    const QString entry = dataHome() + QStringLiteral("/applications/") + waiter + QStringLiteral(".desktop");
    EXPECT_EQ(AppUrl(waiter), QUrl::fromLocalFile(entry));
    EXPECT_EQ(AppUrl(waiter + QStringLiteral(".desktop")), QUrl::fromLocalFile(entry));
    EXPECT_TRUE(AppIsInstalled(waiter));
    EXPECT_FALSE(AppIsInstalled(QStringLiteral("test.velmora.Nothing")));
    EXPECT_EQ(AppVersion(waiter), QStringLiteral("1.0"));
    EXPECT_EQ(AppInfoValue(QStringLiteral("Name"), waiter), QStringLiteral("Velmora Waiter"));
    EXPECT_EQ(AppInfoValue(QStringLiteral("NoSuchKey"), QUrl::fromLocalFile(entry)), std::nullopt);
    EXPECT_EQ(AppVersion(QStringLiteral("test.velmora.Nothing")), std::nullopt);

    // A newer copy in a system folder wins over an older one of the user's.
    addEntry(dataHome(), QStringLiteral("test.velmora.Two"), QStringLiteral("Two"), QStringLiteral("1.9"),
             QStringLiteral("true"));
    const QString newer = addEntry(root + QStringLiteral("/system"), QStringLiteral("test.velmora.Two"),
                                   QStringLiteral("Two"), QStringLiteral("1.10"), QStringLiteral("true"));
    EXPECT_EQ(AppUrl(QStringLiteral("test.velmora.Two")), QUrl::fromLocalFile(newer));
    // A hidden entry of the user's takes the application away.
    addEntry(dataHome(), QStringLiteral("test.velmora.Gone"), QStringLiteral("Gone"), QStringLiteral("1"),
             QStringLiteral("true"), "Hidden=true\n");
    addEntry(root + QStringLiteral("/system"), QStringLiteral("test.velmora.Gone"), QStringLiteral("Gone"),
             QStringLiteral("1"), QStringLiteral("true"));
    EXPECT_FALSE(AppIsInstalled(QStringLiteral("test.velmora.Gone")));
    // Entries in sub-folders have ids with dashes.
    const QString vendor = root + QStringLiteral("/system/applications/vendor/tool.desktop");
    writeFile(vendor, "[Desktop Entry]\nName=Tool\nExec=true\n");
    EXPECT_EQ(AppUrl(QStringLiteral("vendor-tool")), QUrl::fromLocalFile(vendor));
}

TEST_F(Applications, LaunchesWithoutAShellAndKnowsWhatRuns) {
    const QString id = waiter;
    EXPECT_FALSE(AppIsRunning(id));
    std::optional<bool> result;
    RunAppWithBundleID(id, QStringList{QStringLiteral("a b"), QStringLiteral("$(touch nope)")}, true,
                       [&](bool ok) { result = ok; });
    EXPECT_FALSE(result.has_value()); // reported later, on the main thread
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
    EXPECT_TRUE(*result);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return readLines(root + QStringLiteral("/waiter.args")).size() == 2; }, 10000));
    EXPECT_EQ(readLines(root + QStringLiteral("/waiter.args")),
              (QStringList{QStringLiteral("a b"), QStringLiteral("$(touch nope)")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return AppIsRunning(id); }, 10000));

    // Running already: true at once, and nothing more is started.
    result.reset();
    RunAppWithBundleID(id, std::nullopt, true, [&](bool ok) { result = ok; });
    EXPECT_EQ(result, true);
    bool found = false;
    RunAppWithName(QStringLiteral("Velmora Waiter"), 0, [&] { found = true; });
    EXPECT_TRUE(found);
    QTest::qWait(300); // kept fixed: what is shown is that no second copy starts
    EXPECT_EQ(readLines(root + QStringLiteral("/waiter.pids")).size(), 1);

    result.reset();
    RunAppWithBundleID(QStringLiteral("test.velmora.Nothing"), std::nullopt, true,
                       [&](bool ok) { result = ok; });
    EXPECT_EQ(result, false);
    bool called = false;
    RunAppWithName(QStringLiteral("No Such Application"), 0, [&] { called = true; });
    EXPECT_FALSE(called);
}

TEST_F(Applications, DropsTheCompletionOfAGoneContext) {
    const QString quick = waiter + QStringLiteral("Quick");
    writeFile(root + QStringLiteral("/quick"), "#!/bin/sh\nexit 0\n", true);
    addEntry(dataHome(), quick, quick, QStringLiteral("1"), root + QStringLiteral("/quick"));
    bool called = false;
    auto *context = new QObject;
    RunAppWithBundleID(
        quick, std::nullopt, false, [&](bool) { called = true; }, context);
    delete context;
    QTest::qWait(100); // kept fixed: what is shown is that no completion comes
    EXPECT_FALSE(called);

    bool later = false;
    QObject owner;
    RunAppWithName(
        quick, 0.05, [&] { later = true; }, &owner);
    EXPECT_FALSE(later);
    EXPECT_TRUE(QTest::qWaitFor([&] { return later; }, 5000));
}

TEST_F(Applications, LaunchesByPath) {
    std::optional<bool> result;
    RunAppAtPath(dataHome() + QStringLiteral("/applications/") + waiter + QStringLiteral(".desktop"),
                 [&](bool ok) { result = ok; });
    EXPECT_EQ(result, true);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !readLines(root + QStringLiteral("/waiter.pids")).isEmpty(); }, 10000));

    QByteArray line;
    {
        test::StdoutCapture out;
        RunAppAtPath(root + QStringLiteral("/nothing-here"), [&](bool ok) { result = ok; });
        line = out.text();
    }
    EXPECT_EQ(result, false);
    EXPECT_TRUE(
        line.startsWith(QByteArray("RunAppWithPath: " + QFile::encodeName(root) + "/nothing-here, error: ")))
        << line.toStdString();
}

} // namespace
} // namespace velmora::ext
