#pragma once

#include <QString>

#include <optional>

namespace velmora::ext {

/// The running program's own facts, read once. The version and build come from the build; the name is
/// "Velmora" and the identifier "app.velmora.Velmora".
[[nodiscard]] QString APP_Version();
[[nodiscard]] QString APP_Build_Number();
[[nodiscard]] QString App_Name();
[[nodiscard]] QString Bundle_Id();
/// The numeric user id that owns the running executable; absent when it cannot be read.
[[nodiscard]] std::optional<qint64> OwnerAccountID();

/// The kinds of user folder that AppDirectoryPath() knows, by their numeric codes.
enum class SearchPathDirectory {
    Library = 5,
    Document = 9,
    Desktop = 12,
    Caches = 13,
    ApplicationSupport = 14,
    Downloads = 15,
    Movies = 17,
    Music = 18,
    Pictures = 19,
};

/// The program's data folder, made when missing: $XDG_DATA_HOME/<identifier>/Data, or the Documents folder
/// itself when sandboxed. Worked out afresh at each call; a failure to make it is not reported.
[[nodiscard]] QString DocumentPath();
/// The program's own folder of that kind: the user folder followed by the identifier (the user folder itself
/// when sandboxed), made when missing. Library and application support are the XDG data home, caches the
/// XDG cache home. Empty for a code this desktop has no folder for.
[[nodiscard]] QString AppDirectoryPath(SearchPathDirectory directory);
[[nodiscard]] QString LibraryPath();
[[nodiscard]] QString CachePath();
/// A resource shipped with the program: <data dir>/<identifier>/<name> in the XDG data folders, beside the
/// installed program, or in the built-in resources (":/name"). Absent when there is none.
[[nodiscard]] std::optional<QString> BundlePath(const QString &name);

} // namespace velmora::ext
