#pragma once

#include <QByteArray>

#include <optional>

namespace velmora {

/// A key for AES-GCM. Any bytes can be wrapped, so that a key of the wrong size reaches the cipher and is
/// refused there (sealing and opening give nothing); `generate` makes keys of the three AES sizes only.
class SymmetricKey {
public:
    enum class Size { Bits128 = 128, Bits192 = 192, Bits256 = 256 };

    explicit SymmetricKey(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    /// A fresh random key; nothing when the system has no random bytes to give.
    [[nodiscard]] static std::optional<SymmetricKey> generate(Size size);

    [[nodiscard]] const QByteArray &bytes() const { return m_bytes; }
    [[nodiscard]] qsizetype bitCount() const { return m_bytes.size() * 8; }

private:
    QByteArray m_bytes;
};

} // namespace velmora
