#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace velmora {

/// The four filters of the catalogue, in the order of their tabs. The raw value is also the key of the tab's
/// title in the string tables.
enum class AppCategoryType { all, purchased, installed, none };

namespace AppCategory {
[[nodiscard]] QString rawValue(AppCategoryType type);
/// The case of that raw value exactly (case included); none for any other text.
[[nodiscard]] std::optional<AppCategoryType> fromRawValue(const QString &raw);
/// Every case in tab order.
[[nodiscard]] QList<AppCategoryType> allCases();
} // namespace AppCategory

} // namespace velmora
