#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velmora::test {

/// The XDG data folders narrowed to two fresh ones of the test home for as long as it lives, so that what
/// counts as installed is only what a test puts there; the old folders come back afterwards.
class InstalledApps {
public:
    InstalledApps();
    ~InstalledApps();
    InstalledApps(const InstalledApps &) = delete;
    InstalledApps &operator=(const InstalledApps &) = delete;

    /// The user's applications folder ($XDG_DATA_HOME/applications).
    [[nodiscard]] QString folder() const;
    /// Writes a desktop entry with that desktop-file id; `exec` empty runs `true`. Extra lines go into the
    /// entry as they stand (e.g. "Icon=/path/icon.png", "Hidden=true").
    void install(const QString &id, const QString &exec = {}, const QStringList &lines = {}) const;
    void uninstall(const QString &id) const;

    /// A tiny program that adds a line to a record file each time it starts; its Exec line and the record.
    struct Recorder {
        QString exec;
        QString record;
        /// The starts so far.
        [[nodiscard]] int starts() const;
    };
    [[nodiscard]] Recorder recorder(const QString &name) const;

private:
    QByteArray m_oldDataHome;
    QByteArray m_oldDataDirs;
    QString m_root;
};

} // namespace velmora::test
