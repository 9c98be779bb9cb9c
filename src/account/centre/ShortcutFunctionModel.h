#pragma once

#include "widgets/appearance/ThemeColor.h"

#include <QString>

#include <optional>

namespace velmora {

/// One row of the user centre's quick actions.
struct ShortcutFunctionModel {
    enum class ShortcutFunctionType { accountManagement, signOut };

    ShortcutFunctionType type = ShortcutFunctionType::accountManagement;
    /// The name of the row's picture.
    QString icon;
    /// In the language in force.
    QString title;
    QString desc;
    /// The title's colour; none: the label colour.
    std::optional<ThemeColor> color;

    /// The row of that action.
    explicit ShortcutFunctionModel(ShortcutFunctionType type);
};

} // namespace velmora
