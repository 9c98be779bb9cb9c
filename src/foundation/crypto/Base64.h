#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace velmora {

/// Base64 with the standard alphabet and "=" padding. Qt's own decoder accepts missing padding and
/// stray characters, which a strict reader must refuse.
namespace Base64 {
enum class Decoding {
    /// Only alphabet characters in groups of four, padding at the very end: anything else fails.
    Strict,
    /// Characters outside the alphabet (line breaks, blanks, anything) are dropped first; the rest is strict.
    SkipUnknownCharacters,
};

/// One line, no line breaks.
[[nodiscard]] QString encode(QByteArrayView bytes);
[[nodiscard]] std::optional<QByteArray> decode(const QString &text, Decoding decoding);
} // namespace Base64

} // namespace velmora
