#include "preferences/PageLinks.h"

#include "foundation/localization/Localization.h"
#include "foundation/process/Process.h"
#include "platform/core/Services.h"
#include "widgets/hud/KXHud.h"

namespace velmora::PageLinks {

bool open(const QString &name, QWidget *anchor) {
    const std::optional<QUrl> address = Services::address(QStringLiteral("pages/") + name);
    if (!address) {
        KXHud::showError(KXLocalizedString(QStringLiteral("The address of this page is not set")),
                         anchor != nullptr ? anchor->window() : nullptr);
        return false;
    }
    return ext::OpenUrl(*address);
}

} // namespace velmora::PageLinks
