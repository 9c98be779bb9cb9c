#include "foundation/crypto/Aes.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace velmora {

namespace {

struct ContextFree {
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

const EVP_CIPHER *blockCipher(Aes::Mode mode, qsizetype keySize) {
    const bool cbc = mode == Aes::Mode::Cbc;
    switch (keySize) {
    case 16:
        return cbc ? EVP_aes_128_cbc() : EVP_aes_128_ecb();
    case 24:
        return cbc ? EVP_aes_192_cbc() : EVP_aes_192_ecb();
    case 32:
        return cbc ? EVP_aes_256_cbc() : EVP_aes_256_ecb();
    default:
        return nullptr;
    }
}

const EVP_CIPHER *gcmCipher(qsizetype keySize) {
    switch (keySize) {
    case 16:
        return EVP_aes_128_gcm();
    case 24:
        return EVP_aes_192_gcm();
    case 32:
        return EVP_aes_256_gcm();
    default:
        return nullptr;
    }
}

const unsigned char *bytesOf(QByteArrayView view) {
    return reinterpret_cast<const unsigned char *>(view.data());
}
unsigned char *bytesOf(QByteArray &array) {
    return reinterpret_cast<unsigned char *>(array.data());
}

// The error that OpenSSL queued for this thread, or -1 when it queued none; the queue is left empty.
long failureStatus() {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    return code == 0 ? -1 : long(code);
}

Aes::Outcome run(bool encrypting, Aes::Mode mode, QByteArrayView key, QByteArrayView iv,
                 QByteArrayView input) {
    const EVP_CIPHER *cipher = blockCipher(mode, key.size());
    if (!cipher || (mode == Aes::Mode::Cbc && iv.size() != Aes::blockSize))
        return {{}, -1};
    ERR_clear_error();
    Context context(EVP_CIPHER_CTX_new());
    if (!context ||
        EVP_CipherInit_ex(context.get(), cipher, nullptr, bytesOf(key),
                          mode == Aes::Mode::Cbc ? bytesOf(iv) : nullptr, encrypting ? 1 : 0) != 1)
        return {{}, failureStatus()};
    QByteArray output(input.size() + Aes::blockSize, Qt::Uninitialized);
    int moved = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), bytesOf(output), &moved, bytesOf(input), int(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), bytesOf(output) + moved, &last) != 1)
        return {{}, failureStatus()};
    output.truncate(moved + last);
    return {output, 0};
}

} // namespace

bool Aes::isValidKeySize(qsizetype size) {
    return size == 16 || size == 24 || size == 32;
}

Aes::Outcome Aes::encrypt(Mode mode, QByteArrayView key, QByteArrayView iv, QByteArrayView plain) {
    return run(true, mode, key, iv, plain);
}

Aes::Outcome Aes::decrypt(Mode mode, QByteArrayView key, QByteArrayView iv, QByteArrayView cipher) {
    return run(false, mode, key, iv, cipher);
}

std::optional<QByteArray> Aes::sealGcm(QByteArrayView key, QByteArrayView nonce, QByteArrayView plain) {
    const EVP_CIPHER *cipher = gcmCipher(key.size());
    if (!cipher || nonce.size() != gcmNonceSize)
        return std::nullopt;
    Context context(EVP_CIPHER_CTX_new());
    QByteArray sealed = nonce.toByteArray();
    sealed.resize(gcmNonceSize + plain.size() + gcmTagSize);
    unsigned char *out = bytesOf(sealed) + gcmNonceSize;
    int moved = 0;
    int last = 0;
    const bool done =
        context && EVP_EncryptInit_ex(context.get(), cipher, nullptr, bytesOf(key), bytesOf(nonce)) == 1 &&
        EVP_EncryptUpdate(context.get(), out, &moved, bytesOf(plain), int(plain.size())) == 1 &&
        EVP_EncryptFinal_ex(context.get(), out + moved, &last) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, int(gcmTagSize), out + moved + last) == 1;
    ERR_clear_error();
    if (!done)
        return std::nullopt;
    return sealed;
}

std::optional<QByteArray> Aes::openGcm(QByteArrayView key, QByteArrayView sealed) {
    const EVP_CIPHER *cipher = gcmCipher(key.size());
    if (!cipher || sealed.size() < gcmNonceSize + gcmTagSize)
        return std::nullopt;
    const QByteArrayView nonce = sealed.first(gcmNonceSize);
    const QByteArrayView body = sealed.sliced(gcmNonceSize, sealed.size() - gcmNonceSize - gcmTagSize);
    QByteArray tag = sealed.last(gcmTagSize).toByteArray();
    Context context(EVP_CIPHER_CTX_new());
    QByteArray plain(body.size() + 1,
                     Qt::Uninitialized); // one spare byte: OpenSSL wants a buffer, even for none
    int moved = 0;
    int last = 0;
    const bool done =
        context && EVP_DecryptInit_ex(context.get(), cipher, nullptr, bytesOf(key), bytesOf(nonce)) == 1 &&
        EVP_DecryptUpdate(context.get(), bytesOf(plain), &moved, bytesOf(body), int(body.size())) == 1 &&
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, int(gcmTagSize), tag.data()) == 1 &&
        EVP_DecryptFinal_ex(context.get(), bytesOf(plain) + moved, &last) == 1;
    ERR_clear_error();
    if (!done)
        return std::nullopt;
    plain.truncate(moved + last);
    return plain;
}

std::optional<QByteArray> Aes::randomBytes(qsizetype count) {
    QByteArray bytes(count, Qt::Uninitialized);
    if (RAND_bytes(bytesOf(bytes), int(count)) != 1) {
        ERR_clear_error();
        return std::nullopt;
    }
    return bytes;
}

} // namespace velmora
