#pragma once

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QString>

namespace velmora::test {

/// Starts this test program again as another process that runs only the (disabled) test `test`, with the
/// variables added to its environment (an empty value removes one). It shares the desktop and the bus, and
/// gets a home of its own.
void startChildTest(QProcess &child, const QString &test, const QMap<QString, QString> &environment = {});

/// Waits, running the event loop, until the child has written the line (adding what it read to `output`);
/// false when it ended or the time ran out first.
bool waitForChildLine(QProcess &child, QByteArray &output, const QByteArray &line, int timeoutMs = 30000);

/// Writes the line on standard output at once, for the parent to read.
void tellParent(const QByteArray &line);

} // namespace velmora::test
