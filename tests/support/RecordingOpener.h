#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velmora::test {

/// An xdg-open first on PATH for as long as it lives, which only writes each argument it gets into a file,
/// one a line: what the program opened, with no browser started.
class RecordingOpener {
public:
    RecordingOpener();
    ~RecordingOpener();
    RecordingOpener(const RecordingOpener &) = delete;
    RecordingOpener &operator=(const RecordingOpener &) = delete;

    /// Every argument so far.
    [[nodiscard]] QStringList opened() const;
    /// Waits, running the event loop, until `count` arguments have come; then gives them all.
    [[nodiscard]] QStringList waitForOpened(int count, int timeoutMs = 10000) const;

private:
    QString m_record;
    QByteArray m_oldPath;
};

} // namespace velmora::test
