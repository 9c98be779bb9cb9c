#include "reply/insertion/KXTools.h"
#include "support/TestHome.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

void writeFile(const QString &path, const QByteArray &bytes, QFile::Permissions permissions) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    file.setPermissions(permissions);
}

TEST(KXTools, OpensAnApplicationByItsDesktopEntryId) {
    const QString folder = test::freshFolder(QStringLiteral("open-app"));
    const QString script = folder + QStringLiteral("/start");
    writeFile(script, "#!/bin/sh\ntouch \"$0.ran\"\n",
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString applications = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                 QStringLiteral("/applications");
    writeFile(applications + QStringLiteral("/test.velmora.Opened.desktop"),
              "[Desktop Entry]\nType=Application\nName=Opened\nExec=" + QFile::encodeName(script) + "\n",
              QFile::ReadOwner | QFile::WriteOwner);
    writeFile(applications + QStringLiteral("/test.velmora.Broken.desktop"),
              "[Desktop Entry]\nType=Application\nName=Broken\nExec=" + QFile::encodeName(folder) +
                  "/no-such-program\n",
              QFile::ReadOwner | QFile::WriteOwner);

    const struct {
        const char *id;
        bool opened;
    } cases[] = {{"", false},
                 {"test.velmora.Nothing", false},
                 {"test.velmora.Broken", false},
                 {"test.velmora.Opened", true}};
    for (const auto &c : cases) {
        EXPECT_EQ(KXTools::openAppWithBundleId(QString::fromLatin1(c.id)), c.opened) << c.id;
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(script + QStringLiteral(".ran")); }, 10000));
}

} // namespace
} // namespace velmora
