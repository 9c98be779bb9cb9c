#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora::test {

/// Runs a Python 3 script with the input on its standard input; its standard output, or absent when it
/// failed (what it wrote to standard error is then printed, so that a test's failure says why).
[[nodiscard]] std::optional<QByteArray> runPython(const QString &script, const QByteArray &input = {});

} // namespace velmora::test
