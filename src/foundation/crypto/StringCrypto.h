#pragma once

#include "foundation/Namespaces.h"
#include "foundation/crypto/SymmetricKey.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora::ext {

// Ciphers, digests and Base64 of a text's UTF-8 bytes. Failures give nothing (or the empty text); the block
// modes also write one line to standard output saying what failed, never the key or the data.

/// AES-CBC with PKCS #7 padding; the key (16, 24 or 32 bytes) is used as it stands, the IV must be 16 bytes.
/// The result is the ciphertext alone, without the IV.
[[nodiscard]] std::optional<QByteArray> aesCBCEncrypt(const QString &text, const QByteArray &key,
                                                      const QByteArray &iv);
/// AES-ECB with PKCS #7 padding.
[[nodiscard]] std::optional<QByteArray> aesECBEncrypt(const QString &text, const QByteArray &key);
/// AES-GCM under a fresh random nonce: nonce (12 bytes), ciphertext, tag (16 bytes). Nothing, silently, for a
/// key that is not 128, 192 or 256 bits.
[[nodiscard]] std::optional<QByteArray> aesEncrypt(const QString &text, const SymmetricKey &key);

/// 32 hexadecimal digits of the MD5 of every UTF-8 byte.
[[nodiscard]] QString md5Lower(const QString &text);
[[nodiscard]] QString md5Upper(const QString &text);
/// 64 lower-case hexadecimal digits.
[[nodiscard]] QString sha256(const QString &text);
/// Standard Base64 with padding, one line.
[[nodiscard]] QString base64Encode(const QString &text);
/// Strict: any character outside the alphabet (a line break too), missing padding or bytes that are not UTF-8
/// give the empty text.
[[nodiscard]] QString base64Decode(const QString &text);

} // namespace velmora::ext
