#pragma once

#include "shortcut/KQSValueTransformer.h"

namespace velmora {

/// A shortcut as a plain dictionary {"keyCode": integer, "modifierFlags": unsigned integer}; no shortcut as
/// the empty dictionary. Registered under its class name.
class KQSDictionaryTransformer : public KQSValueTransformer {
public:
    static inline const QString kName = QStringLiteral("KQSDictionaryTransformer");

    /// The shortcut when both entries are whole numbers (the modifiers keep their four bits); else none.
    [[nodiscard]] std::optional<KQSShortcut> transformedValue(const PlistValue &value) const override;
    [[nodiscard]] PlistValue
    reverseTransformedValue(const std::optional<KQSShortcut> &shortcut) const override;
    [[nodiscard]] bool allowsReverseTransformation() const override { return true; }
};

} // namespace velmora
