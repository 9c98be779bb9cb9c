#include "foundation/crypto/Base64.h"

namespace velmora {

namespace {

int valueOf(char16_t c) {
    if (c >= u'A' && c <= u'Z')
        return c - u'A';
    if (c >= u'a' && c <= u'z')
        return c - u'a' + 26;
    if (c >= u'0' && c <= u'9')
        return c - u'0' + 52;
    if (c == u'+')
        return 62;
    if (c == u'/')
        return 63;
    return -1;
}

std::optional<QByteArray> decodeStrict(QStringView text) {
    if (text.size() % 4 != 0)
        return std::nullopt;
    qsizetype padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == u'=')
        ++padding;
    QByteArray bytes;
    bytes.reserve(text.size() / 4 * 3);
    quint32 bits = 0;
    int bitCount = 0;
    for (qsizetype i = 0; i < text.size() - padding; ++i) {
        const int value = valueOf(text[i].unicode());
        if (value < 0)
            return std::nullopt;
        bits = (bits << 6) | quint32(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.append(char((bits >> bitCount) & 0xFF));
        }
    }
    // A last group of a single character carries too few bits for one byte.
    if ((text.size() - padding) % 4 == 1)
        return std::nullopt;
    return bytes;
}

} // namespace

QString Base64::encode(QByteArrayView bytes) {
    return QString::fromLatin1(bytes.toByteArray().toBase64());
}

std::optional<QByteArray> Base64::decode(const QString &text, Decoding decoding) {
    if (decoding == Decoding::Strict)
        return decodeStrict(text);
    QString known;
    known.reserve(text.size());
    for (const QChar c : text) {
        if (valueOf(c.unicode()) >= 0 || c == u'=')
            known.append(c);
    }
    return decodeStrict(known);
}

} // namespace velmora
