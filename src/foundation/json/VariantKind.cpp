#include "foundation/json/VariantKind.h"

namespace velmora::detail {

bool isNumber(const QVariant &value) {
    switch (value.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Long:
        return true;
    default:
        return isUnsignedNumber(value) || isFloatingNumber(value);
    }
}

bool isUnsignedNumber(const QVariant &value) {
    switch (value.metaType().id()) {
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool isFloatingNumber(const QVariant &value) {
    const int id = value.metaType().id();
    return id == QMetaType::Double || id == QMetaType::Float;
}

} // namespace velmora::detail
