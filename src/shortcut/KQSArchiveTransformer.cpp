#include "shortcut/KQSArchiveTransformer.h"

#include "platform/archive/ArchiveObject.h"
#include "platform/archive/ArchiveReader.h"
#include "platform/archive/KeyedArchiver.h"

namespace velmora {

std::optional<KQSShortcut> KQSArchiveTransformer::transformedValue(const PlistValue &value) const {
    if (value.type() != PlistValue::Type::Data) {
        return std::nullopt;
    }
    const auto in = ArchiveReader::open(value.toData(), QStringLiteral("KQSShortcut"));
    if (!in) {
        return std::nullopt;
    }
    std::optional<KQSShortcut> shortcut = KQSShortcut::decode(*in);
    if (!in->ok() || !shortcut || !shortcut->hasKey()) {
        return std::nullopt;
    }
    return shortcut;
}

PlistValue KQSArchiveTransformer::reverseTransformedValue(const std::optional<KQSShortcut> &shortcut) const {
    if (!shortcut) {
        return {};
    }
    return PlistValue(KeyedArchiver::archive(shortcut->archiveObject()));
}

} // namespace velmora
