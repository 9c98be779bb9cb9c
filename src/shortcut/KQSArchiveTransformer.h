#pragma once

#include "shortcut/KQSValueTransformer.h"

namespace velmora {

/// A shortcut as its keyed archive (bytes); none as no value.
class KQSArchiveTransformer : public KQSValueTransformer {
public:
    [[nodiscard]] std::optional<KQSShortcut> transformedValue(const PlistValue &value) const override;
    [[nodiscard]] PlistValue
    reverseTransformedValue(const std::optional<KQSShortcut> &shortcut) const override;
    [[nodiscard]] bool allowsReverseTransformation() const override { return true; }
};

} // namespace velmora
