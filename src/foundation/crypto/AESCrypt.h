#pragma once

#include "foundation/Namespaces.h"
#include "foundation/crypto/SymmetricKey.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace velmora::ext {

/// The decryptions that answer the encryptions on a text. Each gives the plaintext only when it is valid
/// UTF-8; the block modes write one line to standard output when their parameters or the cipher fail.
namespace AESCrypt {
/// The data is the 16-byte IV followed by the ciphertext.
[[nodiscard]] std::optional<QString> cbcDecrypt(const QByteArray &data, const QByteArray &key);
[[nodiscard]] std::optional<QString> ecbDecrypt(const QByteArray &data, const QByteArray &key);
/// Opens the GCM sealed form (nonce, ciphertext, tag); silently nothing when anything is wrong.
[[nodiscard]] std::optional<QString> decrypt(const QByteArray &data, const SymmetricKey &key);
} // namespace AESCrypt

} // namespace velmora::ext
