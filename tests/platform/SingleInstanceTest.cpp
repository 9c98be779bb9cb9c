#include "platform/instance/SingleInstance.h"

#include "support/TestHome.h"

#include <QFileInfo>
#include <QLocalSocket>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// A second start and its request go through processes of their own (tests/desktop); here, who may hold the
// lock, and what a process leaves for the next.
TEST(SingleInstance, OneHoldsTheLockUntilItLetsGo) {
    const QString folder = test::freshFolder(QStringLiteral("runtime"));
    SingleInstance first(folder);
    ASSERT_TRUE(first.claim());
    EXPECT_TRUE(first.isPrimary());
    // The socket is the user's alone.
    const QFileInfo socket(first.socketPath());
    ASSERT_TRUE(socket.exists());
    EXPECT_EQ(socket.permissions() &
                  (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());

    SingleInstance second(folder);
    EXPECT_FALSE(second.claim());
    EXPECT_FALSE(second.isPrimary());

    // A restart lets go before the new process starts: then it is the one.
    first.release();
    EXPECT_FALSE(QFileInfo::exists(first.lockPath()));
    EXPECT_TRUE(second.claim());
}

TEST(SingleInstance, ALockLeftByAProcessThatIsGoneIsTakenOver) {
    const QString folder = test::freshFolder(QStringLiteral("runtime"));
    SingleInstance probe(folder);
    // What a killed process leaves: its lock file and its socket file, naming a process that no longer runs.
    QFile lock(probe.lockPath());
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write("2147483600\nVelmora\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    QFile stale(probe.socketPath());
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();

    SingleInstance next(folder);
    EXPECT_TRUE(next.claim());
    // The socket file left behind gave way to one that listens.
    QLocalSocket socket;
    socket.connectToServer(next.socketPath());
    EXPECT_TRUE(socket.waitForConnected(2000));
}

} // namespace
} // namespace velmora
