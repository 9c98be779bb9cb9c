#include "account/catalogue/AppCategoryType.h"

namespace velmora::AppCategory {

QString rawValue(AppCategoryType type) {
    switch (type) {
    case AppCategoryType::all:
        return QStringLiteral("All");
    case AppCategoryType::purchased:
        return QStringLiteral("Purchased");
    case AppCategoryType::installed:
        return QStringLiteral("Installed");
    case AppCategoryType::none:
        return QStringLiteral("Not Installed");
    }
    return {};
}

std::optional<AppCategoryType> fromRawValue(const QString &raw) {
    for (const AppCategoryType type : allCases()) {
        if (rawValue(type) == raw) {
            return type;
        }
    }
    return std::nullopt;
}

QList<AppCategoryType> allCases() {
    return {AppCategoryType::all, AppCategoryType::purchased, AppCategoryType::installed,
            AppCategoryType::none};
}

} // namespace velmora::AppCategory
