#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace velmora {

/// AES over bytes, on OpenSSL's EVP interface. The key's length picks AES-128, -192 or -256; it is used as it
/// stands, never derived or hashed. CBC and ECB pad with PKCS #7. Safe to call from any thread.
namespace Aes {
enum class Mode { Cbc, Ecb };

/// What a block-mode call gives: the bytes, or the library's error code (never 0) when it failed.
struct Outcome {
    QByteArray bytes;
    long status = 0;
    [[nodiscard]] bool succeeded() const { return status == 0; }
};

/// 16, 24 or 32 bytes.
[[nodiscard]] bool isValidKeySize(qsizetype size);

/// The IV is read only in CBC mode and must then be exactly 16 bytes. The key must be of a valid size.
[[nodiscard]] Outcome encrypt(Mode mode, QByteArrayView key, QByteArrayView iv, QByteArrayView plain);
[[nodiscard]] Outcome decrypt(Mode mode, QByteArrayView key, QByteArrayView iv, QByteArrayView cipher);

/// AES-GCM without additional data: the 12-byte nonce, the ciphertext and the 16-byte tag, in that order.
/// Nothing for a key of another size or a nonce that is not 12 bytes.
[[nodiscard]] std::optional<QByteArray> sealGcm(QByteArrayView key, QByteArrayView nonce,
                                                QByteArrayView plain);
/// The plaintext of a sealed form, once its tag holds; nothing for a wrong key, a changed byte or a short
/// form.
[[nodiscard]] std::optional<QByteArray> openGcm(QByteArrayView key, QByteArrayView sealed);

/// Bytes from the system's secure random source; nothing when it has none to give.
[[nodiscard]] std::optional<QByteArray> randomBytes(qsizetype count);

constexpr qsizetype blockSize = 16;
constexpr qsizetype gcmNonceSize = 12;
constexpr qsizetype gcmTagSize = 16;
} // namespace Aes

} // namespace velmora
