#pragma once

#include "platform/archive/PlistValue.h"
#include "shortcut/KQSShortcut.h"

#include <QString>

#include <memory>
#include <optional>

namespace velmora {

/// Turns a value stored in the defaults into a shortcut and back, for a control or a binder bound to a
/// defaults key. Transformers are registered under names, as a binding may name one.
class KQSValueTransformer {
public:
    virtual ~KQSValueTransformer() = default;

    /// The shortcut of a stored value; none for a value that is not one.
    [[nodiscard]] virtual std::optional<KQSShortcut> transformedValue(const PlistValue &value) const = 0;
    /// The value to store for a shortcut (or for none).
    [[nodiscard]] virtual PlistValue
    reverseTransformedValue(const std::optional<KQSShortcut> &shortcut) const = 0;
    /// Whether reverseTransformedValue may be used: a control writes its value back only through one that
    /// allows it.
    [[nodiscard]] virtual bool allowsReverseTransformation() const = 0;

    /// The name of the transformer that reads and writes a shortcut's keyed archive ("KQSShortcut").
    static inline const QString kArchiveTransformerName = QStringLiteral("KQSArchiveTransformer");

    /// Registers a transformer under the name, replacing one registered before.
    static void setValueTransformer(const std::shared_ptr<const KQSValueTransformer> &transformer,
                                    const QString &name);
    /// The transformer registered under the name; the archive's and the dictionary's are always there.
    [[nodiscard]] static std::shared_ptr<const KQSValueTransformer>
    valueTransformerForName(const QString &name);
};

} // namespace velmora
