#pragma once

#include "widgets/appearance/ThemeColor.h"

#include <QIcon>
#include <QString>

namespace velmora {

/// The artwork of the reply windows (resources/icons). Monochrome pictures draw in a colour that follows the
/// light or dark scheme of the widget they are drawn on; coloured ones keep their own colours. Vector drawn
/// at every size, so they stay sharp at any screen density.
namespace ReplyIcons {
/// The named picture ("search_white", "copy_icon", …); monochrome parts in the label colour of the scheme.
[[nodiscard]] QIcon icon(const QString &name);
/// The same with another colour for the monochrome parts.
[[nodiscard]] QIcon icon(const QString &name, const ThemeColor &tint);
} // namespace ReplyIcons

} // namespace velmora
