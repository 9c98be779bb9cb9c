#include "account/centre/ShortcutFunctionModel.h"

#include "foundation/localization/Localization.h"

namespace velmora {

ShortcutFunctionModel::ShortcutFunctionModel(ShortcutFunctionType type) : type(type) {
    switch (type) {
    case ShortcutFunctionType::accountManagement:
        icon = QStringLiteral("account_icon");
        title = KXLocalizedString(QStringLiteral("Account Management"));
        desc = KXLocalizedString(QStringLiteral("Profile & Security"));
        break;
    case ShortcutFunctionType::signOut:
        icon = QStringLiteral("logout_icon");
        title = KXLocalizedString(QStringLiteral("Sign Out"));
        desc = KXLocalizedString(QStringLiteral("Sign Out Securely"));
        break;
    }
}

} // namespace velmora
