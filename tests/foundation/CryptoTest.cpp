// Ciphers, digests and Base64 against published test vectors, and the ways they must refuse input.
#include "foundation/crypto/AESCrypt.h"
#include "foundation/crypto/Aes.h"
#include "foundation/crypto/Base64.h"
#include "foundation/crypto/StringCrypto.h"
#include "foundation/text/StringExtensions.h"

#include <gtest/gtest.h>

using namespace velmora;

namespace {

QByteArray hex(const char *digits) {
    return QByteArray::fromHex(digits);
}

/// What the call writes on standard output, and its result.
template <typename Call> std::pair<std::string, decltype(std::declval<Call>()())> capture(Call call) {
    testing::internal::CaptureStdout();
    auto result = call();
    return {testing::internal::GetCapturedStdout(), std::move(result)};
}

} // namespace

TEST(Digest, MatchesPublishedVectorsOverEveryByte) {
    struct Case {
        QString text;
        const char *md5;
        const char *sha256;
    };
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e",
         "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0",
         "f7846f55cf23e14eebeab5b4e1550cad5b509e3348fbc4efa3a1413d393cb650"},
        // A zero byte in the middle is digested like any other: "a" alone gives 0cc175b9….
        {QString::fromUtf8("a\0b", 3), "70350f6027bce3713f6b76473084309b",
         "59b271ae1bbcb1d31d41929817f4b16fb439eb4f31520b5ad1d5ce98920a7138"},
        {u"你好"_qs, "7eca689f0d3389d9dea66ae112e5cfd7",
         "670d9743542cae3ea7ebe36af56bd53648b0a1126162e78d81a32934a711302e"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ext::md5Lower(c.text), QString::fromLatin1(c.md5));
        EXPECT_EQ(ext::md5Upper(c.text), QString::fromLatin1(c.md5).toUpper());
        EXPECT_EQ(ext::sha256(c.text), QString::fromLatin1(c.sha256));
        EXPECT_EQ(kit::MD5_lower(c.text), ext::md5Lower(c.text));
        EXPECT_EQ(kit::MD5_upper(c.text), ext::md5Upper(c.text));
    }
}

TEST(Base64, EncodesThePublishedVectorsAndReadsThemBack) {
    const std::pair<const char *, const char *> cases[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (const auto &[plain, encoded] : cases) {
        EXPECT_EQ(ext::base64Encode(QString::fromLatin1(plain)), QString::fromLatin1(encoded));
        EXPECT_EQ(ext::base64Decode(QString::fromLatin1(encoded)), QString::fromLatin1(plain));
        EXPECT_EQ(kit::base64Decode(QString::fromLatin1(encoded)), QString::fromLatin1(plain));
    }
    const QString mixed = u"Grüße, 你好 🙂"_qs;
    EXPECT_EQ(ext::base64Decode(ext::base64Encode(mixed)), mixed);
    EXPECT_EQ(kit::base64Encode(mixed), ext::base64Encode(mixed));
}

TEST(Base64, StrictAndLenientReadersDifferOnlyInStrayCharacters) {
    struct Case {
        const char *text;
        const char *strict;                   // "" is failure for the strict reader
        std::optional<const char *> skipping; // the lenient reader's answer
    };
    const Case cases[] = {
        {"Zm9v\nYmFy", "", "foobar"},   // a line break
        {"Zm9v YmFy", "", "foobar"},    // a blank
        {"Zm9v!YmFy", "", "foobar"},    // a character outside the alphabet
        {"Zm9vYg", "", std::nullopt},   // padding missing
        {"Zg=", "", std::nullopt},      // a group cut short
        {"Z===", "", std::nullopt},     // too much padding
        {"Zg==Zg==", "", std::nullopt}, // padding in the middle
        {"/w==", "", std::nullopt},     // decodes to 0xFF, which is not UTF-8
        {"wKg=", "", std::nullopt},     // an overlong form of "@"
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ext::base64Decode(QString::fromLatin1(c.text)), QString::fromLatin1(c.strict));
        const auto lenient = kit::base64Decode(QString::fromLatin1(c.text));
        if (c.skipping)
            EXPECT_EQ(lenient, QString::fromLatin1(*c.skipping));
        else
            EXPECT_FALSE(lenient.has_value());
    }
}

TEST(Aes, BlockCipherMatchesNistVectorsForEveryKeySize) {
    // SP 800-38A F.1.1, F.1.3, F.1.5: the first block of each ECB example. Our output carries a padding block
    // after it, because the input fills whole blocks.
    const std::pair<const char *, const char *> cases[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c", "3ad77bb40d7a3660a89ecaf32466ef97"},
        {"8e73b0f7da0e6452c810f32b809079e562f8ead2522c6b7b", "bd334f1d6e45f25ff712a214571fa5cc"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f3eed1bdb5d2a03c064b5a7e3db181f8"},
    };
    const QByteArray plain = hex("6bc1bee22e409f96e93d7e117393172a");
    for (const auto &[key, cipher] : cases) {
        const Aes::Outcome outcome = Aes::encrypt(Aes::Mode::Ecb, hex(key), {}, plain);
        ASSERT_TRUE(outcome.succeeded());
        ASSERT_EQ(outcome.bytes.size(), 32);
        EXPECT_EQ(outcome.bytes.first(16).toHex(), QByteArray(cipher));
        const Aes::Outcome back = Aes::decrypt(Aes::Mode::Ecb, hex(key), {}, outcome.bytes);
        EXPECT_EQ(back.bytes, plain);
    }
}

TEST(Aes, CbcOfTextMatchesTheRfc3602Vector) {
    const QByteArray key = hex("06a9214036b8a15b512e03d534120006");
    const QByteArray iv = hex("3dafba429d9eb430b422da802c9fac41");
    const auto [line, cipher] = capture([&] { return ext::aesCBCEncrypt("Single block msg", key, iv); });
    EXPECT_EQ(line, "");
    ASSERT_TRUE(cipher.has_value());
    ASSERT_EQ(cipher->size(), 32); // a 16-byte text gains a whole block of padding
    EXPECT_EQ(cipher->first(16).toHex(), QByteArray("e353779c1079aeb82708942dbe77181a"));

    EXPECT_EQ(ext::AESCrypt::cbcDecrypt(iv + *cipher, key), QString("Single block msg"));
    // The encryption's output alone lacks the IV: its first block is taken for one, and the text is lost.
    EXPECT_NE(capture([&, encrypted = *cipher] { return ext::AESCrypt::cbcDecrypt(encrypted, key); }).second,
              std::optional<QString>("Single block msg"));

    // The first block of ECB is that of CBC under a zero IV; the padding blocks differ, being chained in CBC.
    const auto ecb = ext::aesECBEncrypt("Single block msg", key);
    const auto cbcZero = ext::aesCBCEncrypt("Single block msg", key, QByteArray(16, '\0'));
    ASSERT_TRUE(ecb && cbcZero);
    EXPECT_EQ(ecb->first(16), cbcZero->first(16));
    EXPECT_NE(ecb->sliced(16), cbcZero->sliced(16));
    EXPECT_EQ(ext::AESCrypt::ecbDecrypt(*ecb, key), QString("Single block msg"));
}

TEST(Aes, KeySizesOtherThan128192Or256BitsAreRefusedWithALine) {
    const QByteArray iv(16, 'i');
    for (const int size : {0, 15, 16, 17, 24, 31, 32, 33}) {
        SCOPED_TRACE(size);
        const QByteArray key(size, 'k');
        const bool valid = size == 16 || size == 24 || size == 32;
        const auto cbc = capture([&] { return ext::aesCBCEncrypt("text", key, iv); });
        const auto ecb = capture([&] { return ext::aesECBEncrypt("text", key); });
        const auto cbcBack =
            capture([&] { return ext::AESCrypt::cbcDecrypt(iv + QByteArray(16, 'c'), key); });
        const auto ecbBack = capture([&] { return ext::AESCrypt::ecbDecrypt(QByteArray(16, 'c'), key); });
        EXPECT_EQ(cbc.second.has_value(), valid);
        EXPECT_EQ(ecb.second.has_value(), valid);
        if (valid) {
            EXPECT_EQ(cbc.first, "");
            EXPECT_EQ(ecb.first, "");
            EXPECT_EQ(cbc.second->size(), 16);
            EXPECT_EQ(ext::AESCrypt::cbcDecrypt(iv + *cbc.second, key), QString("text"));
            EXPECT_EQ(ext::AESCrypt::ecbDecrypt(*ecb.second, key), QString("text"));
        } else {
            EXPECT_EQ(cbc.first, "aesCBCEncrypt invalid aes key size\n");
            EXPECT_EQ(ecb.first, "aesECBEncrypt invalid aes key size\n");
            EXPECT_EQ(cbcBack.first, "AESCrypt cbcDecrypt invalid params\n");
            EXPECT_EQ(ecbBack.first, "AESCrypt ecbDecrypt invalid params\n");
            EXPECT_FALSE(cbcBack.second || ecbBack.second);
        }
    }
}

TEST(Aes, AnIvOfAnotherLengthIsNeverReadPastItsEnd) {
    for (const int size : {0, 15, 17, 32}) {
        const auto [line, cipher] =
            capture([&] { return ext::aesCBCEncrypt("text", QByteArray(16, 'k'), QByteArray(size, 'i')); });
        EXPECT_FALSE(cipher.has_value()) << size;
        EXPECT_EQ(line, "aesCBCEncrypt invalid iv size\n");
    }
}

TEST(Aes, BadInputToTheBlockDecryptionsGivesNothingAndSaysWhy) {
    const QByteArray key(16, 'k');
    const QByteArray otherKey(16, 'K');
    const QByteArray iv(16, 'i');
    const QByteArray cipher = *ext::aesCBCEncrypt("a secret reply", key, iv);
    const QByteArray ecbCipher = *ext::aesECBEncrypt("a secret reply", key);

    struct Case {
        const char *what;
        std::function<std::optional<QString>()> call;
        const char *linePrefix;
    };
    const Case cases[] = {
        {"15 bytes, valid key", [&] { return ext::AESCrypt::cbcDecrypt(iv.first(15), key); },
         "AESCrypt cbcDecrypt invalid params\n"},
        {"an IV and no ciphertext", [&] { return ext::AESCrypt::cbcDecrypt(iv, key); },
         "AESCrypt cbcDecrypt failed : "},
        {"CBC under another key", [&] { return ext::AESCrypt::cbcDecrypt(iv + cipher, otherKey); },
         "AESCrypt cbcDecrypt failed : "},
        {"CBC not whole blocks",
         [&] { return ext::AESCrypt::cbcDecrypt(iv + cipher + cipher.first(4), key); },
         "AESCrypt cbcDecrypt failed : "},
        {"ECB under another key", [&] { return ext::AESCrypt::ecbDecrypt(ecbCipher, otherKey); },
         "AESCrypt ecbDecrypt failed : "},
        {"ECB of nothing", [&] { return ext::AESCrypt::ecbDecrypt({}, key); },
         "AESCrypt ecbDecrypt failed : "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto [line, result] = capture(c.call);
        EXPECT_FALSE(result.has_value());
        EXPECT_EQ(line.rfind(c.linePrefix, 0), 0u) << line;
        EXPECT_EQ(line.back(), '\n');
    }
}

TEST(Aes, DecryptedBytesThatAreNotUtf8GiveNothing) {
    const QByteArray key(32, 'k');
    const Aes::Outcome outcome = Aes::encrypt(Aes::Mode::Ecb, key, {}, QByteArray("\xff\xfe", 2));
    ASSERT_TRUE(outcome.succeeded());
    const auto [line, text] = capture([&] { return ext::AESCrypt::ecbDecrypt(outcome.bytes, key); });
    EXPECT_FALSE(text.has_value());
    EXPECT_EQ(line, "");
}

TEST(Aes, EmptyTextEncryptsToOneBlock) {
    EXPECT_EQ(ext::aesECBEncrypt("", QByteArray(24, 'k'))->size(), 16);
    EXPECT_EQ(ext::aesCBCEncrypt("", QByteArray(24, 'k'), QByteArray(16, 'i'))->size(), 16);
    EXPECT_EQ(ext::AESCrypt::ecbDecrypt(*ext::aesECBEncrypt("", QByteArray(24, 'k')), QByteArray(24, 'k')),
              QString(""));
}

TEST(AesGcm, MatchesThePublishedVectors) {
    // Published GCM test cases 1, 2, 13 and 14 (McGrew and Viega): zero keys, zero nonce, no additional data.
    struct Case {
        int keySize;
        QByteArray plain;
        const char *cipherAndTag;
    };
    const Case cases[] = {
        {16, {}, "58e2fccefa7e3061367f1d57a4e7455a"},
        {16, QByteArray(16, '\0'), "0388dace60b6a392f328c2b971b2fe78ab6e47d42cec13bdf53a67b21257bddf"},
        {32, {}, "530f8afbc74536b9a963b4f1c4cb738b"},
        {32, QByteArray(16, '\0'), "cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919"},
    };
    const QByteArray nonce(12, '\0');
    for (const Case &c : cases) {
        const QByteArray key(c.keySize, '\0');
        const auto sealed = Aes::sealGcm(key, nonce, c.plain);
        ASSERT_TRUE(sealed.has_value());
        EXPECT_EQ(sealed->first(12), nonce);
        EXPECT_EQ(sealed->sliced(12).toHex(), QByteArray(c.cipherAndTag));
        // The text-level opener reads the same sealed form: sixteen zero bytes are sixteen U+0000.
        EXPECT_EQ(ext::AESCrypt::decrypt(*sealed, SymmetricKey(key)), QString(c.plain.size(), QChar(0)));
    }
}

TEST(AesGcm, AnyChangedByteWrongKeyOrShortFormGivesNothing) {
    const auto key = SymmetricKey::generate(SymmetricKey::Size::Bits256);
    ASSERT_TRUE(key.has_value());
    const QString text = u"回复 🙂 reply"_qs;
    const auto sealed = ext::aesEncrypt(text, *key);
    ASSERT_TRUE(sealed.has_value());
    EXPECT_EQ(sealed->size(), text.toUtf8().size() + 28);
    EXPECT_EQ(ext::AESCrypt::decrypt(*sealed, *key), text);
    EXPECT_NE(*ext::aesEncrypt(text, *key), *sealed); // a fresh nonce every time

    for (qsizetype i = 0; i < sealed->size(); ++i) {
        QByteArray changed = *sealed;
        changed[i] = char(changed[i] ^ 0x01);
        EXPECT_FALSE(ext::AESCrypt::decrypt(changed, *key).has_value()) << "byte " << i;
    }
    EXPECT_FALSE(ext::AESCrypt::decrypt(*sealed, *SymmetricKey::generate(SymmetricKey::Size::Bits256)));
    EXPECT_FALSE(ext::AESCrypt::decrypt(sealed->first(27), *key));
    EXPECT_FALSE(ext::AESCrypt::decrypt(sealed->first(28), *key)); // whole length, tag no longer its own

    for (const int size : {0, 8, 20, 33}) {
        EXPECT_FALSE(ext::aesEncrypt(text, SymmetricKey(QByteArray(size, 'k'))).has_value()) << size;
        EXPECT_FALSE(ext::AESCrypt::decrypt(*sealed, SymmetricKey(QByteArray(size, 'k'))).has_value())
            << size;
    }
    for (const auto size : {SymmetricKey::Size::Bits128, SymmetricKey::Size::Bits192}) {
        const auto other = SymmetricKey::generate(size);
        EXPECT_EQ(ext::AESCrypt::decrypt(*ext::aesEncrypt(text, *other), *other), text);
    }
}
