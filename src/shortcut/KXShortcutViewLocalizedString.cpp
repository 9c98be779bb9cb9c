#include "shortcut/KXShortcutViewLocalizedString.h"

#include "foundation/localization/Localization.h"

namespace velmora {

QString KXShortcutViewLocalizedString(const QString &key) {
    return KXTableLocalizedString("KXShortcutView", key);
}

} // namespace velmora
