#pragma once

#include "support/ForeignProgram.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace velmora::test {

/// A program built beside the tests ("Velmora", "VelmoraHelper").
[[nodiscard]] QString builtProgram(const QString &name = QStringLiteral("Velmora"));

/// A test of the built programs on the test desktop. What it starts through `start` or `process` ends with
/// the test, and so does every other copy of Velmora running in this home (a restart, a start through the
/// scheme); what they wrote is shown when the test failed. The tear-down returns once the X server has let
/// go of the default hot key, which the next test's program needs at once.
class ProgramFixture : public ::testing::Test {
protected:
    void TearDown() override;

    /// A process of the test's, not started yet: for a start with an environment or channels of its own.
    QProcess &process();
    /// Starts a program (the built Velmora unless `path` says otherwise) in the home in force now.
    QProcess &start(const QStringList &arguments = {});
    QProcess &startAt(const QString &path, const QStringList &arguments = {});
    /// The copies of Velmora in this home that the test did not start itself.
    [[nodiscard]] std::vector<qint64> othersStarted() const;

    /// Another client of the X server, to see which key combinations our programs hold.
    ForeignProgram other;

private:
    std::vector<std::unique_ptr<QProcess>> m_started;
};

} // namespace velmora::test
