#pragma once

#include <QString>

namespace velmora {

/// The hot-key library's texts: the entry for the key in the table "KQShortcutLocalizable", or "XXX" when the
/// table has none, so that a missing text shows. The comment is a note for translators only.
[[nodiscard]] QString KQSLocalizedString(const QString &key, const QString &comment = {});

} // namespace velmora
