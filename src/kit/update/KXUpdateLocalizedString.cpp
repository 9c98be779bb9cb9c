#include "kit/update/KXUpdateLocalizedString.h"

#include "foundation/localization/Localization.h"

namespace velmora {

QString KXUpdateLocalizedString(const QString &key) {
    return KXTableLocalizedString("KXUpdateManager", key);
}

} // namespace velmora
