#include "foundation/crypto/SymmetricKey.h"

#include "foundation/crypto/Aes.h"

namespace velmora {

std::optional<SymmetricKey> SymmetricKey::generate(Size size) {
    auto bytes = Aes::randomBytes(qsizetype(size) / 8);
    if (!bytes)
        return std::nullopt;
    return SymmetricKey(std::move(*bytes));
}

} // namespace velmora
