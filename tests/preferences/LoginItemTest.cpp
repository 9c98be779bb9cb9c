#include "platform/loginitem/LoginItem.h"

#include "foundation/bundle/DesktopEntryFile.h"
#include "platform/core/Folders.h"
#include "support/Processes.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace velmora {
namespace {

QString readAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Whatever the path holds, the desktop's reading of the Exec line gives it back as one argument.
TEST(LoginItem, ExecLinesKeepAwkwardPathsWhole) {
    const QStringList paths{QStringLiteral("/opt/Velmora/bin/VelmoraHelper"),
                            QStringLiteral("/home/ann/My Programs/bin/VelmoraHelper"),
                            QStringLiteral("/tmp/a \"quoted\" $HOME `x` back\\slash 100% ;|&/Velmora")};
    for (const QString &path : paths) {
        const QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=X\nExec=") +
                              LoginItem::execLine(path, {QStringLiteral("%u")}) + QLatin1Char('\n');
        const std::optional<ext::DesktopEntryFile> parsed = ext::DesktopEntryFile::parse(entry);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->command({QStringLiteral("velmoraoffline://")}),
                  (QStringList{path, QStringLiteral("velmoraoffline://")}))
            << entry.toStdString();
    }
}

TEST(LoginItem, TheDefaultHandlerLineGoesIntoItsGroupAndKeepsTheRest) {
    const QString type = QStringLiteral("x-scheme-handler/velmoraoffline");
    const QString ours = QStringLiteral("app.velmora.Velmora.desktop");
    struct Case {
        const char *before;
        const char *after;
    };
    const Case cases[] = {
        {"", "[Default Applications]\nx-scheme-handler/velmoraoffline=app.velmora.Velmora.desktop;\n"},
        {"[Added Associations]\ntext/plain=gedit.desktop;\n",
         "[Added Associations]\ntext/plain=gedit.desktop;\n\n[Default Applications]\n"
         "x-scheme-handler/velmoraoffline=app.velmora.Velmora.desktop;\n"},
        {"[Default Applications]\ntext/html=firefox.desktop;\n\n[Added Associations]\na/b=c.desktop;\n",
         "[Default "
         "Applications]\ntext/html=firefox.desktop;\nx-scheme-handler/velmoraoffline=app.velmora.Velmora."
         "desktop;\n\n[Added Associations]\na/b=c.desktop;\n"},
        {"[Default Applications]\nx-scheme-handler/velmoraoffline=old.desktop;\ntext/html=firefox.desktop;\n",
         "[Default Applications]\nx-scheme-handler/velmoraoffline=app.velmora.Velmora.desktop;\n"
         "text/html=firefox.desktop;\n"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(LoginItem::withDefaultApplication(QString::fromUtf8(c.before), type, ours),
                  QString::fromUtf8(c.after))
            << c.before;
    }
}

TEST(LoginItem, SwitchingOnWritesValidEntriesAndOffRemovesTheAutostartOne) {
    const QString bin = test::freshFolder(QStringLiteral("with blank/bin"));
    const LoginItem::Programs programs{bin + QStringLiteral("/VelmoraHelper"),
                                       bin + QStringLiteral("/Velmora")};
    QFile helper(programs.helper);
    ASSERT_TRUE(helper.open(QIODevice::WriteOnly));
    helper.write("#!/bin/sh\n");
    helper.close();
    helper.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QString error;
    ASSERT_TRUE(LoginItem::setEnabled(true, programs, &error)) << error.toStdString();
    EXPECT_TRUE(LoginItem::isEnabled());
    EXPECT_EQ(LoginItem::autostartPath(),
              Folders::autostart() + QStringLiteral("/app.velmora.VelmoraHelper.desktop"));
    for (const QString &path : {LoginItem::autostartPath(), LoginItem::schemeHandlerPath()}) {
        const test::ProcessResult validated =
            test::runProcess(QStringLiteral("desktop-file-validate"), {path});
        EXPECT_EQ(validated.exitCode, 0) << validated.output.toStdString() << validated.errors.toStdString();
    }
    const std::optional<ext::DesktopEntryFile> autostart =
        ext::DesktopEntryFile::read(LoginItem::autostartPath());
    ASSERT_TRUE(autostart);
    EXPECT_EQ(autostart->command(), QStringList{programs.helper});
    EXPECT_TRUE(readAll(LoginItem::schemeHandlerPath())
                    .contains(QStringLiteral("MimeType=x-scheme-handler/velmoraoffline;")));
    EXPECT_TRUE(
        readAll(LoginItem::mimeAppsPath())
            .contains(QStringLiteral("x-scheme-handler/velmoraoffline=app.velmora.Velmora.desktop;")));
    // The desktop's own tools find the handler.
    const test::ProcessResult query =
        test::runProcess(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"),
                                                      QStringLiteral("x-scheme-handler/velmoraoffline")});
    EXPECT_EQ(query.output.trimmed(), QByteArray("app.velmora.Velmora.desktop"));

    ASSERT_TRUE(LoginItem::setEnabled(false, programs, &error));
    EXPECT_FALSE(QFile::exists(LoginItem::autostartPath()));
    EXPECT_FALSE(LoginItem::isEnabled());
    // The handler stays: other starts through the scheme need it.
    EXPECT_TRUE(QFile::exists(LoginItem::schemeHandlerPath()));
}

TEST(LoginItem, AFailureSaysSoAndLeavesNothingHalfDone) {
    QString error;
    EXPECT_FALSE(LoginItem::setEnabled(
        true, {QStringLiteral("/nowhere/VelmoraHelper"), QStringLiteral("/nowhere/V")}, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("/nowhere/VelmoraHelper")));
    EXPECT_FALSE(QFile::exists(LoginItem::autostartPath()));

    // An autostart folder that cannot be made.
    const QString helper = QStringLiteral("/bin/true");
    QDir().mkpath(Folders::configHome());
    QDir(Folders::autostart()).removeRecursively();
    QFile blocker(Folders::autostart());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(LoginItem::setEnabled(true, {helper, helper}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(LoginItem::isEnabled());
    QFile::remove(Folders::autostart());
}

} // namespace
} // namespace velmora
