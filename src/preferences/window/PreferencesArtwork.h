#pragma once

#include <QIcon>
#include <QString>

namespace velmora {

/// The preferences window's pictures, drawn as SVG and built into the program.
namespace PreferencesArtwork {
/// The resource path of the named picture ("window_bg", "general_icon", ...).
[[nodiscard]] QString path(const QString &name);
[[nodiscard]] QIcon icon(const QString &name);
} // namespace PreferencesArtwork

} // namespace velmora
