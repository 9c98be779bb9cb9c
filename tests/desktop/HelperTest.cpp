#include "support/ProgramFixture.h"
#include "support/RecordingOpener.h"

#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Helper = test::ProgramFixture;

// The helper hands Velmora's URL to the desktop's opener and quits ten seconds later, whether or not anything
// handles the scheme. A recording opener stands in for the desktop's, so no browser is started.
TEST_F(Helper, OpensTheSchemeAndQuitsAfterTenSeconds) {
    const test::RecordingOpener opener;
    QElapsedTimer clock;
    clock.start();
    QProcess &helper = startAt(test::builtProgram(QStringLiteral("VelmoraHelper")));
    ASSERT_TRUE(helper.waitForFinished(30'000));
    EXPECT_GE(clock.elapsed(), 9'500);
    EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(helper.exitCode(), 0);
    EXPECT_EQ(opener.opened(), QStringList{QStringLiteral("velmoraoffline://")});
}

} // namespace
} // namespace velmora
