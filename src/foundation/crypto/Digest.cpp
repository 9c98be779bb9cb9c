#include "foundation/crypto/Digest.h"

#include <openssl/evp.h>

namespace velmora {

namespace {

QString hexDigest(const EVP_MD *algorithm, QByteArrayView bytes, HexCase letters) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), size_t(bytes.size()), digest, &length, algorithm, nullptr) != 1)
        return {};
    const QByteArray hex = QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex();
    const QString text = QString::fromLatin1(hex);
    return letters == HexCase::Upper ? text.toUpper() : text;
}

} // namespace

QString Digest::md5(QByteArrayView bytes, HexCase letters) {
    return hexDigest(EVP_md5(), bytes, letters);
}

QString Digest::sha256(QByteArrayView bytes) {
    return hexDigest(EVP_sha256(), bytes, HexCase::Lower);
}

} // namespace velmora
