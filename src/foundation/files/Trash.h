#pragma once

#include <QString>

#include <optional>

namespace velmora {

/// The desktop's Trash, as the freedesktop.org Trash specification lays it out: items of the home device go
/// to $XDG_DATA_HOME/Trash, items of another device to .Trash-<uid> at the top of that device. Each item
/// gets an info file that says where it came from and when, so the desktop's file manager can put it back.
namespace Trash {

/// $XDG_DATA_HOME/Trash.
[[nodiscard]] QString homeTrash();

/// Moves the file or folder into the Trash; on success gives where it now lies. On failure the item is left
/// where it was and the error says why. Qt's own move to the Trash is not used: when the home Trash cannot
/// be made it moves the item into a folder below the current one and reports success.
std::optional<QString> moveItem(const QString &path, QString *error = nullptr);

} // namespace Trash

} // namespace velmora
