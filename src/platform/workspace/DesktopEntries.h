#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace velmora {

/// One installed application: its desktop-file id (no ".desktop") and the WM_CLASS it declares.
struct DesktopEntry {
    QString id;
    QString startupWMClass;
};

/// The desktop entries in the XDG data folders' "applications", the user's first; of two with one id the
/// earlier folder wins.
[[nodiscard]] QList<DesktopEntry> installedDesktopEntries(const QStringList &dataFolders);

/// $XDG_DATA_HOME, then $XDG_DATA_DIRS, with their usual defaults.
[[nodiscard]] QStringList xdgDataFolders();

/// Which entry a window belongs to: the GTK application id when an entry has that id; else the entry that
/// declares the window's WM_CLASS class (or instance) as its StartupWMClass; else the entry whose id is the
/// class or instance, in any case. Empty when none does.
[[nodiscard]] QString desktopIdFor(const QList<DesktopEntry> &entries, const QString &gtkApplicationId,
                                   const QString &wmInstance, const QString &wmClass);

} // namespace velmora
