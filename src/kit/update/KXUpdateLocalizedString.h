#pragma once

#include <QString>

namespace velmora {

/// The store update checker's text for the key, from its own table "KXUpdateManager"; the key itself when
/// the table has none.
[[nodiscard]] QString KXUpdateLocalizedString(const QString &key);

} // namespace velmora
