#include "shortcut/KQSDictionaryTransformer.h"

#include <cmath>

namespace velmora {
namespace {

std::optional<qint64> wholeNumber(const PlistValue &value) {
    switch (value.type()) {
    case PlistValue::Type::Integer:
        return value.toInteger();
    case PlistValue::Type::Real: {
        const double real = value.toReal();
        if (std::isfinite(real) && std::floor(real) == real && std::abs(real) < 9.0e18) {
            return static_cast<qint64>(real);
        }
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<KQSShortcut> KQSDictionaryTransformer::transformedValue(const PlistValue &value) const {
    if (value.type() != PlistValue::Type::Dictionary) {
        return std::nullopt;
    }
    const PlistValue::Dictionary &dictionary = value.toDictionary();
    const std::optional<qint64> keyCode = wholeNumber(dictionary.value(QStringLiteral("keyCode")));
    const std::optional<qint64> flags = wholeNumber(dictionary.value(QStringLiteral("modifierFlags")));
    if (!keyCode || !flags) {
        return std::nullopt;
    }
    return KQSShortcut::shortcutWithKeyCode(*keyCode, static_cast<quint64>(*flags));
}

PlistValue
KQSDictionaryTransformer::reverseTransformedValue(const std::optional<KQSShortcut> &shortcut) const {
    if (!shortcut) {
        return PlistValue(PlistValue::Dictionary());
    }
    return PlistValue(PlistValue::Dictionary{
        {QStringLiteral("keyCode"), PlistValue(shortcut->keyCode())},
        {QStringLiteral("modifierFlags"), PlistValue(static_cast<qint64>(shortcut->modifierFlags()))},
    });
}

} // namespace velmora
