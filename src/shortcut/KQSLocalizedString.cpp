#include "shortcut/KQSLocalizedString.h"

#include "foundation/localization/Localization.h"

namespace velmora {

QString KQSLocalizedString(const QString &key, const QString &comment) {
    Q_UNUSED(comment)
    return Localization::text("KQShortcutLocalizable", key, QStringLiteral("XXX"));
}

} // namespace velmora
