#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace velmora {

/// Strict UTF-8: bytes are text only when every sequence is well formed (no overlong forms, surrogates or
/// truncated tails). QString::fromUtf8 would put U+FFFD in their place and pass damaged data off as text.
/// A leading byte-order mark is kept as U+FEFF, so that the text holds every byte that came in.
[[nodiscard]] std::optional<QString> decodeUtf8Strictly(QByteArrayView bytes);

} // namespace velmora
