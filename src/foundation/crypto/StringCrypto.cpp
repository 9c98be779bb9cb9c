#include "foundation/crypto/StringCrypto.h"

#include "foundation/crypto/Aes.h"
#include "foundation/crypto/Base64.h"
#include "foundation/crypto/DiagnosticLine.h"
#include "foundation/crypto/Digest.h"
#include "foundation/text/Utf8.h"

namespace velmora::ext {

namespace {

std::optional<QByteArray> encryptBlocks(Aes::Mode mode, const QString &text, const QByteArray &key,
                                        const QByteArray &iv, const char *badKeyLine) {
    if (!Aes::isValidKeySize(key.size())) {
        writeDiagnosticLine(badKeyLine);
        return std::nullopt;
    }
    if (mode == Aes::Mode::Cbc && iv.size() != Aes::blockSize) {
        // The cipher reads exactly one block of IV; a shorter one would be read past its end.
        writeDiagnosticLine("aesCBCEncrypt invalid iv size");
        return std::nullopt;
    }
    const Aes::Outcome outcome = Aes::encrypt(mode, key, iv, text.toUtf8());
    if (!outcome.succeeded()) {
        writeDiagnosticLine("AES encryption failed with status : " +
                            QByteArray::number(qint64(outcome.status)));
        return std::nullopt;
    }
    return outcome.bytes;
}

} // namespace

std::optional<QByteArray> aesCBCEncrypt(const QString &text, const QByteArray &key, const QByteArray &iv) {
    return encryptBlocks(Aes::Mode::Cbc, text, key, iv, "aesCBCEncrypt invalid aes key size");
}

std::optional<QByteArray> aesECBEncrypt(const QString &text, const QByteArray &key) {
    return encryptBlocks(Aes::Mode::Ecb, text, key, {}, "aesECBEncrypt invalid aes key size");
}

std::optional<QByteArray> aesEncrypt(const QString &text, const SymmetricKey &key) {
    const auto nonce = Aes::randomBytes(Aes::gcmNonceSize);
    if (!nonce)
        return std::nullopt;
    return Aes::sealGcm(key.bytes(), *nonce, text.toUtf8());
}

QString md5Lower(const QString &text) {
    return Digest::md5(text.toUtf8(), HexCase::Lower);
}

QString md5Upper(const QString &text) {
    return Digest::md5(text.toUtf8(), HexCase::Upper);
}

QString sha256(const QString &text) {
    return Digest::sha256(text.toUtf8());
}

QString base64Encode(const QString &text) {
    return Base64::encode(text.toUtf8());
}

QString base64Decode(const QString &text) {
    const auto bytes = Base64::decode(text, Base64::Decoding::Strict);
    if (!bytes)
        return {};
    return decodeUtf8Strictly(*bytes).value_or(QString());
}

} // namespace velmora::ext
