#pragma once

#include <QString>

#include <optional>

namespace velmora {

class ImageView;

/// The placeholder picture of a user without an avatar; it is drawn as a template (in the label colour).
inline const QString kAvatarPlaceholder = QStringLiteral("user_head_default");

/// Shows an avatar text in the image view: a web address (the placeholder until the picture has come, and
/// for good when it does not), or picture data as a "data:image/...;base64," address (nothing until it is
/// decoded, and nothing when it does not decode). Anything else, and none, shows the placeholder. A picture
/// fades in over 0.3 s. Only the latest avatar given to a view is ever shown there.
void setAvatar(ImageView *view, const std::optional<QString> &avatar);

} // namespace velmora
