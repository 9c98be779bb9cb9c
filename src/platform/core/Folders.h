#pragma once

#include <QString>

namespace velmora {

/// Where Velmora keeps its files. Each folder is read from the XDG variables at every call, so a test can
/// point them elsewhere, and is made on first use with mode 0700: the library is the user's alone.
namespace Folders {
/// $XDG_DATA_HOME/app.velmora.Velmora
[[nodiscard]] QString data();
/// $XDG_CONFIG_HOME/app.velmora.Velmora
[[nodiscard]] QString config();
/// $XDG_CACHE_HOME/app.velmora.Velmora
[[nodiscard]] QString cache();
/// $XDG_RUNTIME_DIR, else a private folder in the temporary folder.
[[nodiscard]] QString runtime();
/// $XDG_DATA_HOME and $XDG_CONFIG_HOME themselves, with their usual defaults (not made here).
[[nodiscard]] QString dataHome();
[[nodiscard]] QString configHome();
/// $XDG_CONFIG_HOME/autostart (not made here).
[[nodiscard]] QString autostart();
/// $XDG_CONFIG_DIRS, each followed by the bundle identifier; the system-wide places for settings.
[[nodiscard]] QStringList systemConfig();
/// The user's Desktop folder when it exists, else the home folder: where panels start.
[[nodiscard]] QString desktopOrHome();
/// Makes the folder and its missing parents; the last component gets mode 0700. False when it cannot be made.
bool ensurePrivate(const QString &path);
} // namespace Folders

} // namespace velmora
