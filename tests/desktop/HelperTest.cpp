#include "support/TestHome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The helper hands Velmora's URL to the desktop's opener and quits ten seconds later, whether or not anything
// handles the scheme. A recording opener stands in for the desktop's, so no browser is started.
TEST(Helper, OpensTheSchemeAndQuitsAfterTenSeconds) {
    const QString bin = test::freshFolder(QStringLiteral("bin"));
    const QString record = bin + QStringLiteral("/opened");
    QFile opener(bin + QStringLiteral("/xdg-open"));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"" + record.toUtf8() + "\"\n");
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcess helper;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    helper.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    helper.start(QStringLiteral(VELMORA_BINARY_DIR "/bin/VelmoraHelper"), {});
    ASSERT_TRUE(helper.waitForStarted());
    ASSERT_TRUE(helper.waitForFinished(30'000));
    EXPECT_GE(clock.elapsed(), 9'500);
    EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(helper.exitCode(), 0);

    QFile opened(record);
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    EXPECT_EQ(opened.readAll(), QByteArray("velmoraoffline://\n"));
}

} // namespace
} // namespace velmora
