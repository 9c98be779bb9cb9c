#pragma once

#include <QByteArrayView>
#include <QString>

namespace velmora {

enum class HexCase { Lower, Upper };

/// Digests of every byte given (a zero byte ends nothing), as hexadecimal text; the empty text when the
/// cryptography library refuses the algorithm.
namespace Digest {
[[nodiscard]] QString md5(QByteArrayView bytes, HexCase letters = HexCase::Lower);
[[nodiscard]] QString sha256(QByteArrayView bytes);
} // namespace Digest

} // namespace velmora
