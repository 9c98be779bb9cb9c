// The script runner with real scripts in the test home: the arguments as they arrive, answers and failures,
// names that are refused, and (in a sandboxed child process) the install flow with its question and folder
// chooser.
#include "kit/script/KXAppleScript.h"
#include "platform/core/Folders.h"
#include "support/ChildTest.h"
#include "support/FileChooser.h"
#include "support/MessageCapture.h"
#include "support/ModalAnswerer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QSize>
#include <QTest>
#include <QThread>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace velmora {
namespace {

QString resources() {
    const QString folder =
        qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/app.velmora.Velmora/Scripts");
    QDir().mkpath(folder);
    return folder;
}

void writeFile(const QString &path, const QByteArray &body, bool executable = true) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(body);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner |
                        (executable ? QFile::ExeOwner : QFile::Permissions()));
}

/// A script of the program's own.
void writeScript(const QString &name, const QByteArray &body, bool executable = true) {
    writeFile(resources() + QLatin1Char('/') + name, "#!/bin/sh\n" + body, executable);
}

struct Outcome {
    std::optional<QJsonValue> result;
    std::optional<KXAppleScriptError> error;
};

/// Runs the script and waits for its completion; absent when none came.
std::optional<Outcome> run(const QString &name, const QString &handler = {},
                           const QVariantList &arguments = {}, int waitMs = 10000) {
    std::optional<Outcome> outcome;
    KXAppleScript::executeScriptWithFile(
        name, handler, arguments,
        [&outcome](std::optional<QJsonValue> result, std::optional<KXAppleScriptError> error) {
            outcome = Outcome{std::move(result), std::move(error)};
        });
    (void)QTest::qWaitFor([&] { return outcome.has_value(); }, waitMs);
    return outcome;
}

QJsonValue typed(const char *type, const QJsonValue &value) {
    return QJsonObject{{QStringLiteral("type"), QLatin1String(type)}, {QStringLiteral("value"), value}};
}

TEST(ScriptArguments, EachKindIsTypedAndWholeNumbersBeyond32BitsGoAsDoubles) {
    const QDateTime date(QDate(2024, 3, 5), QTime(6, 7, 8, 9), QTimeZone::utc());
    const struct {
        QVariant argument;
        QJsonValue sent;
    } cases[] = {
        {QStringLiteral("yes"), typed("boolean", true)},
        {QStringLiteral("TRUE"), typed("boolean", true)},
        {QStringLiteral("no"), typed("boolean", false)},
        {QStringLiteral("false"), typed("boolean", false)},
        {QStringLiteral("True"), typed("text", QStringLiteral("True"))},
        {QStringLiteral("回复"), typed("text", QStringLiteral("回复"))},
        {true, typed("boolean", true)},
        {3, typed("integer", 3)},
        {4.0, typed("integer", 4)},
        {2.5, typed("double", 2.5)},
        {qint64{-2147483648LL}, typed("integer", -2147483647 - 1)},
        {qint64{2147483647}, typed("integer", 2147483647)},
        {qint64{2147483648LL}, typed("double", 2147483648.0)},
        {qint64{5000000000LL}, typed("double", 5e9)},
        {-7.0e12, typed("double", -7.0e12)},
        {date, typed("date", QStringLiteral("2024-03-05T06:07:08.009Z"))},
        {QSize(1, 2), QJsonValue::Null},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(KXAppleScript::typedArgument(c.argument), c.sent) << c.argument.toString().toStdString();
    }
    EXPECT_FALSE(KXAppleScript::createEventDescriptorWithFuncName(QString(), {1}).has_value());
    EXPECT_EQ(*KXAppleScript::createEventDescriptorWithFuncName(QStringLiteral("Greet"), {}),
              (QJsonObject{{QStringLiteral("handler"), QStringLiteral("Greet")}}));
}

TEST(ScriptRunner, AScriptGetsTheHandlerAndTypedArgumentsAndAnswersInJson) {
    writeScript(QStringLiteral("echo.scpt"), "cat\n");
    const QVariantList arguments{QStringLiteral("yes"),
                                 QStringLiteral("no"),
                                 3,
                                 2.5,
                                 QStringLiteral("True"),
                                 QDateTime(QDate(2030, 1, 1), QTime(0, 0), QTimeZone::utc()),
                                 qint64{5000000000LL}};
    for (const QString &name : {QStringLiteral("echo"), QStringLiteral("echo.scpt")}) {
        const std::optional<Outcome> outcome = run(name, QStringLiteral("greet"), arguments);
        ASSERT_TRUE(outcome.has_value()) << name.toStdString();
        EXPECT_FALSE(outcome->error.has_value());
        ASSERT_TRUE(outcome->result.has_value());
        const QJsonObject got = outcome->result->toObject();
        EXPECT_EQ(got.value(QStringLiteral("handler")).toString(), QStringLiteral("greet"));
        const QJsonArray sent = got.value(QStringLiteral("arguments")).toArray();
        ASSERT_EQ(sent.size(), 7);
        EXPECT_EQ(sent[0], typed("boolean", true));
        EXPECT_EQ(sent[1], typed("boolean", false));
        EXPECT_EQ(sent[2], typed("integer", 3));
        EXPECT_EQ(sent[3], typed("double", 2.5));
        EXPECT_EQ(sent[4], typed("text", QStringLiteral("True")));
        EXPECT_EQ(sent[5], typed("date", QStringLiteral("2030-01-01T00:00:00.000Z")));
        EXPECT_EQ(sent[6].toObject().value(QStringLiteral("value")).toDouble(), 5e9);
    }

    // Without a handler the script gets nothing and runs as a whole.
    writeScript(QStringLiteral("count.scpt"), "wc -c | tr -d ' '\n");
    const std::optional<Outcome> whole = run(QStringLiteral("count"));
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->result, QJsonValue(0));

    // The extension is added whenever the name does not end with it exactly.
    test::MessageCapture log;
    EXPECT_FALSE(run(QStringLiteral("echo.SCPT"), QStringLiteral("greet"), {}, 300).has_value());
    EXPECT_TRUE(log.contains(QStringLiteral("script file not exist : echo.SCPT.scpt")));
}

TEST(ScriptRunner, FailuresComeBackAsErrors) {
    writeScript(QStringLiteral("fail.scpt"), "echo '{\"reason\":\"no\"}'\necho oops >&2\nexit 3\n");
    writeScript(QStringLiteral("garbage.scpt"), "echo not json\n");
    writeScript(QStringLiteral("quiet.scpt"), "cat >/dev/null\n");
    writeScript(QStringLiteral("killed.scpt"), "kill -9 $$\n");
    writeScript(QStringLiteral("plain.scpt"), "echo 1\n", false);

    const std::optional<Outcome> failed = run(QStringLiteral("fail"), QStringLiteral("x"));
    ASSERT_TRUE(failed && failed->error);
    EXPECT_FALSE(failed->result.has_value());
    EXPECT_EQ(failed->error->code, 2);
    EXPECT_EQ(failed->error->userInfo.value(QStringLiteral("exitCode")).toInt(), 3);
    EXPECT_EQ(failed->error->userInfo.value(QStringLiteral("errorOutput")).toString(),
              QStringLiteral("oops"));
    EXPECT_EQ(failed->error->userInfo.value(QStringLiteral("answer")).toMap().value(QStringLiteral("reason")),
              QStringLiteral("no"));

    for (const char *name : {"garbage", "killed", "plain"}) {
        const std::optional<Outcome> outcome = run(QLatin1String(name), QStringLiteral("x"));
        ASSERT_TRUE(outcome && outcome->error) << name;
        EXPECT_FALSE(outcome->result.has_value()) << name;
    }
    const std::optional<Outcome> quiet =
        run(QStringLiteral("quiet"), QStringLiteral("x"), {QStringLiteral("a")});
    ASSERT_TRUE(quiet.has_value());
    EXPECT_FALSE(quiet->result.has_value());
    EXPECT_FALSE(quiet->error.has_value());
}

TEST(ScriptRunner, NamesThatLeadOutOfTheirFolderAreRefused) {
    writeScript(QStringLiteral("echo.scpt"), "cat\n");
    writeFile(QDir(resources()).filePath(QStringLiteral("../outside.scpt")), "#!/bin/sh\necho 1\n");
    test::MessageCapture log;
    for (const QString &name :
         {QStringLiteral("../outside"), QStringLiteral("Scripts/../echo"), QString(), QStringLiteral(".."),
          QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))}) {
        EXPECT_FALSE(run(name, QStringLiteral("x"), {}, 200).has_value());
        EXPECT_FALSE(KXAppleScript::scriptFileHasInstalled(name));
        std::optional<bool> installed;
        KXAppleScript::installScriptWithFile(name, [&](bool success) { installed = success; });
        EXPECT_EQ(installed, false);
    }
    EXPECT_EQ(log.lines().filter(QStringLiteral("file name is incorrect")).size(), 10);
}

TEST(ScriptRunner, TheScriptsFolderIsOneFolderForEveryThread) {
    std::vector<std::optional<QUrl>> seen(8);
    std::vector<std::unique_ptr<QThread>> threads;
    for (std::optional<QUrl> &slot : seen) {
        threads.emplace_back(QThread::create([&slot] {
            for (int round = 0; round < 200; ++round) {
                slot = KXAppleScript::getScriptLocalURL();
            }
        }));
        threads.back()->start();
    }
    for (auto &thread : threads) {
        ASSERT_TRUE(thread->wait(30000));
    }
    const std::optional<QUrl> folder = KXAppleScript::getScriptLocalURL();
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(folder->toLocalFile(), Folders::data() + QStringLiteral("/Application Scripts"));
    EXPECT_TRUE(QFileInfo(folder->toLocalFile()).isDir());
    for (const auto &url : seen) {
        EXPECT_EQ(url, folder);
    }
}

// ---- The sandboxed route, in a child process that has APP_SANDBOX_CONTAINER_ID. ----

QString installed(const QString &name) {
    return KXAppleScript::getScriptLocalURL()->toLocalFile() + '/' + name;
}

/// Chooses the folder in the folder chooser once it is up.
void chooseFolder(const QString &folder) {
    QFileDialog *dialog = test::waitForFileDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
    test::answerFileDialog(dialog, folder);
    QCoreApplication::processEvents();
}

bool toastSays(const QString &text) {
    return QTest::qWaitFor([&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            for (const QLabel *label : widget->findChildren<QLabel *>()) {
                if (label->isVisible() && label->text() == text) {
                    return true;
                }
            }
        }
        return false;
    });
}

TEST(ScriptRunnerSandboxed, DISABLED_AMissingScriptIsInstalledThenRun) {
    ASSERT_TRUE(qEnvironmentVariableIsSet("APP_SANDBOX_CONTAINER_ID"));
    writeScript(QStringLiteral("echo.scpt"), "cat\n");
    test::ModalAnswerer answerer(QStringLiteral("Install"));
    std::optional<Outcome> outcome;
    KXAppleScript::executeScriptWithFile(
        QStringLiteral("echo"), QStringLiteral("greet"), {2},
        [&](std::optional<QJsonValue> result, std::optional<KXAppleScriptError> error) {
            outcome = Outcome{std::move(result), std::move(error)};
        });
    ASSERT_TRUE(answerer.waitForQuestions(1));
    EXPECT_EQ(answerer.questions().first().texts,
              (QStringList{
                  QStringLiteral("Kind tips"),
                  QStringLiteral("This script has to be installed in your scripts folder before it can run. "
                                 "Install it now?")}));
    EXPECT_EQ(answerer.questions().first().buttons,
              (QStringList{QStringLiteral("Install"), QStringLiteral("Cancel")}));
    chooseFolder(KXAppleScript::getScriptLocalURL()->toLocalFile());
    EXPECT_TRUE(toastSays(QStringLiteral("Install succeeded")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }));
    ASSERT_TRUE(outcome->result.has_value());
    EXPECT_EQ(outcome->result->toObject().value(QStringLiteral("arguments")).toArray().first(),
              typed("integer", 2));
    EXPECT_TRUE(KXAppleScript::scriptFileHasInstalled(QStringLiteral("echo.scpt")));
    EXPECT_FALSE(KXAppleScript::scriptFileHasInstalled(QStringLiteral("echo")));
    EXPECT_TRUE(QFileInfo(installed(QStringLiteral("echo.scpt"))).isExecutable());

    // Installed now: it runs without a question, and an unreadable copy of the program's own changes nothing.
    writeFile(installed(QStringLiteral("old.scpt")), "#!/bin/sh\necho '\"old\"'\n");
    QFile::link(QStringLiteral("/proc/self/mem"), resources() + QStringLiteral("/old.scpt"));
    std::optional<bool> success;
    test::ModalAnswerer cancel(QStringLiteral("Cancel"));
    KXAppleScript::beginInstallScripts({QStringLiteral("old.scpt")}, [&](bool ok) { success = ok; });
    chooseFolder(KXAppleScript::getScriptLocalURL()->toLocalFile());
    ASSERT_TRUE(QTest::qWaitFor([&] { return success.has_value(); }));
    EXPECT_FALSE(*success);
    EXPECT_TRUE(toastSays(QStringLiteral("Install failed")));
    const std::optional<Outcome> old = run(QStringLiteral("old"), QStringLiteral("x"));
    ASSERT_TRUE(old && old->result);
    EXPECT_EQ(*old->result, QJsonValue(QStringLiteral("old")));
    EXPECT_TRUE(cancel.questions().isEmpty());
    EXPECT_TRUE(QDir(KXAppleScript::getScriptLocalURL()->toLocalFile())
                    .entryList(QDir::Files | QDir::Hidden)
                    .filter(QStringLiteral(".old.scpt"))
                    .isEmpty());
}

TEST(ScriptRunnerSandboxed, DISABLED_AnotherFolderAsksAgainAndEachScriptIsReplaced) {
    writeScript(QStringLiteral("one.scpt"), "echo '\"new\"'\n");
    writeFile(installed(QStringLiteral("one.scpt")), "#!/bin/sh\necho '\"old\"'\n");
    const QString elsewhere = qEnvironmentVariable("HOME") + QStringLiteral("/elsewhere");
    QDir().mkpath(elsewhere);
    test::ModalAnswerer answerer(QStringLiteral("Reselect"));
    std::optional<bool> success;
    KXAppleScript::beginInstallScripts({QStringLiteral("one.scpt"), QStringLiteral("missing.scpt")},
                                       [&](bool ok) { success = ok; });
    chooseFolder(elsewhere);
    ASSERT_TRUE(answerer.waitForQuestions(1));
    EXPECT_EQ(
        answerer.questions().first().texts.last(),
        QStringLiteral("This is not your scripts folder. Choose the folder that the chooser opened in."));
    EXPECT_FALSE(success.has_value());
    chooseFolder(KXAppleScript::getScriptLocalURL()->toLocalFile());
    ASSERT_TRUE(QTest::qWaitFor([&] { return success.has_value(); }));
    // One of the two is not among the program's scripts: the other is installed all the same.
    EXPECT_FALSE(*success);
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    const std::optional<Outcome> one = run(QStringLiteral("one"), QStringLiteral("x"));
    ASSERT_TRUE(one && one->result);
    EXPECT_EQ(*one->result, QJsonValue(QStringLiteral("new")));

    // Cancelling the chooser answers false; cancelling the question answers nothing.
    success.reset();
    KXAppleScript::beginInstallScripts({QStringLiteral("one.scpt")}, [&](bool ok) { success = ok; });
    QFileDialog *dialog = test::waitForFileDialog();
    ASSERT_NE(dialog, nullptr);
    test::answerFileDialog(dialog, std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return success.has_value(); }));
    EXPECT_FALSE(*success);
}

TEST(ScriptRunnerSandboxed, DISABLED_AScriptThatCannotStartOrInstallIsToldAndAnswersNothing) {
    writeFile(installed(QStringLiteral("stuck.scpt")), "#!/bin/sh\necho 1\n", false);
    std::optional<Outcome> outcome;
    const auto record = [&](std::optional<QJsonValue> result, std::optional<KXAppleScriptError> error) {
        outcome = Outcome{std::move(result), std::move(error)};
    };
    KXAppleScript::executeScriptWithFile(QStringLiteral("stuck"), QStringLiteral("x"), {}, record);
    EXPECT_TRUE(toastSays(QStringLiteral("Script task creation failed")));

    test::ModalAnswerer answerer(QStringLiteral("Install"));
    KXAppleScript::executeScriptWithFile(QStringLiteral("nowhere"), QStringLiteral("x"), {}, record);
    chooseFolder(KXAppleScript::getScriptLocalURL()->toLocalFile());
    EXPECT_TRUE(toastSays(QStringLiteral("Install failed")));
    QTest::qWait(200); // kept fixed: what is shown is that no outcome comes
    EXPECT_FALSE(outcome.has_value());
}

TEST(ScriptRunner, TheSandboxedRouteRunsOnlyInstalledScripts) {
    QProcess child;
    test::startChildTest(
        child, QStringLiteral("ScriptRunnerSandboxed.DISABLED_*"),
        {{QStringLiteral("APP_SANDBOX_CONTAINER_ID"), QStringLiteral("app.velmora.Velmora")}});
    ASSERT_TRUE(child.waitForStarted(30000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; }, 100000));
    const QByteArray output = child.readAllStandardOutput() + child.readAllStandardError();
    EXPECT_EQ(child.exitCode(), 0) << output.constData();
    EXPECT_TRUE(output.contains("[  PASSED  ] 3 tests")) << output.constData();
}

} // namespace
} // namespace velmora
