#include "foundation/process/Process.h"

#include "foundation/process/AppRelaunch.h"
#include "support/LogCapture.h"
#include "support/TestHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::ext {
namespace {

void writeScript(const QString &path, const QByteArray &body) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QStringList readLines(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A recording xdg-open first on PATH: every argument it gets goes into a file, one a line. A path with
// "missing" in it fails as the real one does; one with "chatty" fills the pipe first.
class Opener : public ::testing::Test {
protected:
    void SetUp() override {
        root = test::freshFolder(QStringLiteral("opener"));
        record = root + QStringLiteral("/record");
        QDir().mkpath(root + QStringLiteral("/bin"));
        writeScript(root + QStringLiteral("/bin/xdg-open"),
                    "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$OPENER_RECORD\"; done\n"
                    "case \"$1\" in\n"
                    "  *chatty*) head -c 1048576 /dev/zero | tr '\\0' x; exit 4;;\n"
                    "  *missing*) echo \"xdg-open: file '$1' does not exist\" >&2; exit 2;;\n"
                    "esac\n");
        oldPath = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(root + QStringLiteral("/bin:")) + oldPath);
        qputenv("OPENER_RECORD", QFile::encodeName(record));
    }
    void TearDown() override { qputenv("PATH", oldPath); }

    QStringList waitForRecord(int lines) const {
        EXPECT_TRUE(QTest::qWaitFor([&] { return readLines(record).size() >= lines; }, 10000));
        return readLines(record);
    }

    QString root;
    QString record;
    QByteArray oldPath;
};

TEST_F(Opener, OpensAddressesAndNeverLogsTheirQuery) {
    test::LogCapture log;
    EXPECT_TRUE(OpenUrl(QStringLiteral("https://example.org/page?token=secret#part")));
    EXPECT_EQ(waitForRecord(1), QStringList{QStringLiteral("https://example.org/page?token=secret#part")});
    EXPECT_TRUE(OpenUrl(QUrl(QStringLiteral("https://user:pw@example.org/x?code=123"))));
    EXPECT_EQ(waitForRecord(2).size(), 2);

    const struct {
        const char *name;
        QString address;
    } refused[] = {
        {"a blank", QStringLiteral("https://example.org/a b")},
        {"no scheme", QStringLiteral("-relative/path")},
        {"nothing", QString()},
    };
    for (const auto &c : refused) {
        EXPECT_FALSE(OpenUrl(c.address)) << c.name;
    }
    EXPECT_FALSE(OpenUrl(QUrl()));
    QTest::qWait(200); // kept fixed: a wrongly started opener would have written by now
    EXPECT_EQ(readLines(record).size(), 2);

    const QString logged = log.all();
    EXPECT_TRUE(logged.contains(QStringLiteral("Open url: https://example.org/page")))
        << logged.toStdString();
    EXPECT_TRUE(logged.contains(QStringLiteral("Open url: https://example.org/a b"))) << logged.toStdString();
    for (const char *secret : {"secret", "part", "pw", "123"}) {
        EXPECT_FALSE(logged.contains(QString::fromLatin1(secret))) << secret;
    }
}

TEST_F(Opener, OpensLocalPathsAsAbsolutePaths) {
    test::LogCapture log;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root));
    const bool opened = OpenLocalPath(QStringLiteral("-rf"));
    QDir::setCurrent(before);
    EXPECT_TRUE(opened);
    EXPECT_EQ(readLines(record), QStringList{QDir(root).absoluteFilePath(QStringLiteral("-rf"))});

    EXPECT_FALSE(OpenLocalPath(root + QStringLiteral("/missing.txt")));
    EXPECT_TRUE(log.all().contains(QStringLiteral("OpenLocalPath(_:): ") + root +
                                   QStringLiteral("/missing.txt error: xdg-open: file")))
        << log.all().toStdString();

    // An opener that writes more than a pipe holds before it exits still ends the wait.
    EXPECT_FALSE(OpenLocalPath(root + QStringLiteral("/chatty")));

    qputenv("PATH", QFile::encodeName(root + QStringLiteral("/empty")));
    EXPECT_FALSE(OpenLocalPath(root + QStringLiteral("/a")));
    EXPECT_TRUE(log.all().contains(QStringLiteral(" run error: "))) << log.all().toStdString();
}

// The new copy may start only after this one has let go of its lock and hot key, on the way out of main.
TEST(Restart, EndsThisCopysLoopsAndStartsTheNewOneWhenMainAsks) {
    QStringList steps;
    RestartApp({[&](const QString &program, const QStringList &arguments) {
                    steps << program << arguments;
                    return true;
                },
                [&] { steps << QStringLiteral("terminate"); }});
    EXPECT_EQ(steps, QStringList{QStringLiteral("terminate")});
    EXPECT_TRUE(AppRelaunch::isRequested());
    EXPECT_TRUE(AppRelaunch::startRequested());
    EXPECT_EQ(steps, QStringList{QStringLiteral("terminate")} +
                         QStringList{QCoreApplication::applicationFilePath()} +
                         QCoreApplication::arguments().mid(1));
    EXPECT_FALSE(AppRelaunch::isRequested());
    EXPECT_FALSE(AppRelaunch::startRequested());
}

TEST(ExecuteCommand, CollectsWhatTheChildPrints) {
    const QString sh = QStringLiteral("/bin/sh");
    const struct {
        const char *name;
        QString script;
        std::optional<QString> result;
        const char *logged;
    } cases[] = {
        {"output", QStringLiteral("printf 'word\\n'"), QStringLiteral("word"),
         "✅ ExecuteCMD '/bin/sh -c printf"},
        {"error output alone", QStringLiteral("echo ' oops ' >&2"), QStringLiteral("oops"),
         "⚠️ ExecuteCMD"},
        {"both", QStringLiteral("echo out; echo err >&2"), QStringLiteral("out"), "⚠️ ExecuteCMD"},
        {"failure", QStringLiteral("echo bad >&2; exit 1"), std::nullopt,
         "执行失败: bad👈\nstatus: 1👈\nreason: exit👈"},
        {"signal", QStringLiteral("kill -9 $$"), std::nullopt, "reason: uncaught signal"},
        {"not UTF-8", QStringLiteral("printf '\\377\\376'"), QString(), "执行成功"},
    };
    for (const auto &c : cases) {
        test::LogCapture log;
        EXPECT_EQ(ExecuteCustomCMD(sh, {QStringLiteral("-c"), c.script}, true), c.result) << c.name;
        EXPECT_TRUE(log.all().contains(QString::fromUtf8(c.logged)))
            << c.name << ": " << log.all().toStdString();

        test::LogCapture silent;
        EXPECT_EQ(ExecuteCustomCMD(sh, {QStringLiteral("-c"), c.script}, false), c.result) << c.name;
        EXPECT_TRUE(silent.entries().isEmpty()) << c.name;
    }

    test::LogCapture log;
    EXPECT_EQ(ExecuteCustomCMD(QStringLiteral("/no/such/program"), {}, true), std::nullopt);
    EXPECT_TRUE(log.all().contains(QStringLiteral("ExecuteCMD '/no/such/program' 发生错误: ")))
        << log.all().toStdString();
}

TEST(ExecuteCommand, ReadsBothStreamsWhileTheChildRuns) {
    const auto output = ExecuteCMD(QStringLiteral("head -c 1048576 /dev/zero | tr '\\0' e >&2; "
                                                  "head -c 1048576 /dev/zero | tr '\\0' o"));
    ASSERT_TRUE(output.has_value());
    EXPECT_EQ(output->size(), 1048576);
    EXPECT_TRUE(output->startsWith(QLatin1Char('o')));
}

TEST(ExecuteCommand, PassesOutsideTextAsArgumentsOnly) {
    const QString folder = test::freshFolder(QStringLiteral("injection"));
    const QString first = QStringLiteral("; touch ") + folder + QStringLiteral("/x");
    const QString second = QStringLiteral("$(touch ") + folder + QStringLiteral("/y)");
    EXPECT_EQ(ExecuteCMD(QStringLiteral("printf '%s|' \"$0\" \"$@\""), QStringList{first, second}),
              first + QLatin1Char('|') + second + QLatin1Char('|'));
    EXPECT_TRUE(QDir(folder).isEmpty());

    // A relative path to the program is taken from the current folder, never looked up on PATH.
    writeScript(folder + QStringLiteral("/tool"), "echo here\n");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder));
    EXPECT_EQ(ExecuteCustomCMD(QStringLiteral("tool"), {}), QStringLiteral("here"));
    EXPECT_EQ(ExecuteCustomCMD(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("true")}),
              std::nullopt);
    QDir::setCurrent(before);
}

} // namespace
} // namespace velmora::ext
