#pragma once

#include <QString>

namespace velmora {

/// Who this program is. Values are fixed for the run.
namespace BundleInfo {
/// "app.velmora.Velmora": names the folders, the keyring service and the log.
[[nodiscard]] QString identifier();
/// "1.0.0", the version users see and the updater compares.
[[nodiscard]] QString version();
/// The build number, a plain integer text.
[[nodiscard]] QString build();
/// "Velmora".
[[nodiscard]] QString name();
/// The folder that holds the running executable.
[[nodiscard]] QString executableFolder();
} // namespace BundleInfo

} // namespace velmora
