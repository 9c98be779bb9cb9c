#include "reply/backup/CloudStatus.h"

#include "foundation/localization/Localization.h"

namespace velmora {

CloudStatus cloudStatusOf(bool available, const std::optional<QString> &backupDate) {
    CloudStatus status;
    status.signedIn = available;
    status.backedUp = available && backupDate.has_value();
    status.stateKey =
        status.backedUp ? QStringLiteral("iCloud has backed up") : QStringLiteral("iCloud hasn't backed up");
    status.timeText = status.backedUp ? *backupDate : KXLocalizedString(QStringLiteral("No yet"));
    return status;
}

} // namespace velmora
