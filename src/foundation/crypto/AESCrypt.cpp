#include "foundation/crypto/AESCrypt.h"

#include "foundation/crypto/Aes.h"
#include "foundation/crypto/DiagnosticLine.h"
#include "foundation/text/Utf8.h"

namespace velmora::ext::AESCrypt {

std::optional<QString> cbcDecrypt(const QByteArray &data, const QByteArray &key) {
    if (data.size() < Aes::blockSize || !Aes::isValidKeySize(key.size())) {
        writeDiagnosticLine("AESCrypt cbcDecrypt invalid params");
        return std::nullopt;
    }
    const Aes::Outcome outcome =
        Aes::decrypt(Aes::Mode::Cbc, key, data.first(Aes::blockSize), data.sliced(Aes::blockSize));
    if (!outcome.succeeded()) {
        writeDiagnosticLine("AESCrypt cbcDecrypt failed : " + QByteArray::number(qint64(outcome.status)));
        return std::nullopt;
    }
    return decodeUtf8Strictly(outcome.bytes);
}

std::optional<QString> ecbDecrypt(const QByteArray &data, const QByteArray &key) {
    if (!Aes::isValidKeySize(key.size())) {
        writeDiagnosticLine("AESCrypt ecbDecrypt invalid params");
        return std::nullopt;
    }
    const Aes::Outcome outcome = Aes::decrypt(Aes::Mode::Ecb, key, {}, data);
    if (!outcome.succeeded()) {
        writeDiagnosticLine("AESCrypt ecbDecrypt failed : " + QByteArray::number(qint64(outcome.status)));
        return std::nullopt;
    }
    return decodeUtf8Strictly(outcome.bytes);
}

std::optional<QString> decrypt(const QByteArray &data, const SymmetricKey &key) {
    const auto plain = Aes::openGcm(key.bytes(), data);
    if (!plain)
        return std::nullopt;
    return decodeUtf8Strictly(*plain);
}

} // namespace velmora::ext::AESCrypt
