#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

namespace velmora::ext {

// Other applications are desktop entries in the XDG data folders ($XDG_DATA_HOME, then $XDG_DATA_DIRS,
// each with "applications"). A bundle identifier is a desktop-file id, with or without ".desktop"; the URL
// of an application is its entry's file URL. Entries carry no standard version, so the version of an
// application is its entry's "X-AppImage-Version" (written by some packaging tools), else none.

/// The key under which an entry's version is read.
inline constexpr const char *kAppVersionKey = "X-AppImage-Version";

/// One installed copy, as AppUrl() weighs it.
struct AppCandidate {
    QString path;
    /// "0" when the entry has none.
    QString version;
};

/// Compares two versions numerically: runs of digits by value, other characters one by one.
[[nodiscard]] int compareVersions(const QString &a, const QString &b);
/// Which copy AppUrl() takes: copies in build folders of the developer tools are dropped, the others sorted
/// by version (greatest first, ties in the order given), and the first under "/Applications" wins, else
/// the first one.
[[nodiscard]] std::optional<QString> chooseAppCandidate(const QList<AppCandidate> &candidates);

/// Every copy of the entry with that id, in the data folders' order; a hidden entry ends the list.
[[nodiscard]] QStringList appEntryPaths(const QString &bundleId);

[[nodiscard]] std::optional<QUrl> AppUrl(const QString &bundleId);
/// An entry is found and its file exists.
[[nodiscard]] bool AppIsInstalled(const QString &bundleId);
[[nodiscard]] std::optional<QString> AppVersion(const QString &bundleId);
[[nodiscard]] std::optional<QString> AppVersion(const QUrl &appUrl);
/// The text under the key in the entry (the [Desktop Entry] group) of the application.
[[nodiscard]] std::optional<QString> AppInfoValue(const QString &key, const QString &bundleId);
[[nodiscard]] std::optional<QString> AppInfoValue(const QString &key, const QUrl &appUrl);

/// Whether one of the user's processes runs the application: started from its entry (the launch records
/// the entry in GIO_LAUNCHED_DESKTOP_FILE, as desktop launchers do) or running its Exec program.
[[nodiscard]] bool AppIsRunning(const QString &bundleId);

/// Starts the application from its entry, without a shell. When it runs already, nothing is started and the
/// completion gets true at once; without an entry it gets false at once; otherwise it gets whether the
/// program started, later, on the main thread, unless the context object is gone by then. Whether the new
/// window comes to the front is the window manager's.
void RunAppWithBundleID(const QString &bundleId, const std::optional<QStringList> &arguments = std::nullopt,
                        bool activates = true, std::function<void(bool)> completion = {},
                        QObject *context = nullptr);
/// Starts the application whose entry has that name (in the user's language or plain) unless one runs
/// already; then calls the completion after the delay on the main thread, or at once for no delay. When the
/// start fails, the completion is not called.
void RunAppWithName(const QString &name, double delay = 0, std::function<void()> success = {},
                    QObject *context = nullptr);
/// Starts the application at the path: a desktop entry file, or an executable. A failure is also written as
/// a line to standard output.
void RunAppAtPath(const QString &path, const std::function<void(bool)> &completion = {});

} // namespace velmora::ext
