#pragma once

#include <QString>

#include <optional>

namespace velmora {

/// The characters of the text that the pattern (ICU syntax) finds something in, each taken alone, in their
/// order: a user-perceived character (an emoji sequence, a letter with its marks) is one, and an empty match
/// counts. None when the pattern does not compile.
[[nodiscard]] std::optional<QString> filteredText(const QString &text, const QString &pattern);

} // namespace velmora
