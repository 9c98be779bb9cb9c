#pragma once

#include <QString>

namespace velmora {

/// The recorder's own texts: the entry for the key in the table "KXShortcutView", else the key itself.
[[nodiscard]] QString KXShortcutViewLocalizedString(const QString &key);

} // namespace velmora
