#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

/// Launch at login, as freedesktop.org desktops do it: an autostart entry for the helper program, which the
/// session starts at login; the helper then opens Velmora's URL scheme. So switching it on also makes sure
/// the scheme has a handler: a desktop entry for Velmora that declares it, in the user's applications folder,
/// made the scheme's default in the user's mimeapps.list. No shell is involved anywhere.
namespace LoginItem {

/// The programs the entries start; absolute paths, blanks and quotes allowed.
struct Programs {
    QString helper;
    QString main;
    /// VelmoraHelper and Velmora beside the running executable, as in the build tree and in an installation.
    [[nodiscard]] static Programs besideExecutable();
};

/// "app.velmora.VelmoraHelper": the bundle identifier followed by "Helper".
[[nodiscard]] QString helperIdentifier();
/// $XDG_CONFIG_HOME/autostart/app.velmora.VelmoraHelper.desktop
[[nodiscard]] QString autostartPath();
/// $XDG_DATA_HOME/applications/app.velmora.Velmora.desktop
[[nodiscard]] QString schemeHandlerPath();
/// $XDG_CONFIG_HOME/mimeapps.list
[[nodiscard]] QString mimeAppsPath();

/// Switches launch at login on (writes the autostart entry and makes sure of the scheme's handler) or off
/// (removes the autostart entry; the handler stays, other starts through the scheme need it). False, with
/// `error` saying what failed, when the files cannot be written or removed; nothing is left half-done.
bool setEnabled(bool enabled, const Programs &programs = Programs::besideExecutable(),
                QString *error = nullptr);
/// An autostart entry of ours is there and not hidden.
[[nodiscard]] bool isEnabled();

/// The autostart entry for the helper.
[[nodiscard]] QString autostartEntry(const QString &helperProgram);
/// The desktop entry that opens velmoraoffline:// addresses with the program.
[[nodiscard]] QString schemeHandlerEntry(const QString &mainProgram);
/// Writes the handler entry and makes it the scheme's default; false with `error` when it cannot. A program
/// whose path has blanks is named through a link in the data folder (see handlerProgram).
bool ensureSchemeHandler(const QString &mainProgram, QString *error = nullptr);
/// The path the handler entry names: the program itself, or, when its path has blanks, a link to it without
/// any (made here), since the generic opener of xdg-utils splits Exec at blanks.
[[nodiscard]] QString handlerProgram(const QString &mainProgram);

/// One argument of an Exec key, quoted as the desktop entry specification asks, then escaped as a string
/// value: a path with blanks, quotes, dollars or backslashes reaches the program as it stands.
[[nodiscard]] QString execArgument(const QString &argument);
/// A whole Exec value: each argument through execArgument, field codes (such as %u) as they stand.
[[nodiscard]] QString execLine(const QString &program, const QStringList &fieldCodes = {});

/// The text of a mimeapps.list with `entry` as the default for `mimeType` in [Default Applications]: every
/// other line kept, an older default for that type replaced, the group made when missing.
[[nodiscard]] QString withDefaultApplication(const QString &mimeApps, const QString &mimeType,
                                             const QString &entry);

} // namespace LoginItem

} // namespace velmora
