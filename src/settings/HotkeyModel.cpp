#include "settings/HotkeyModel.h"

#include "platform/archive/ArchiveObject.h"
#include "platform/archive/ArchiveReader.h"
#include "platform/input/ModifierFlags.h"

namespace velmora {

HotkeyModel HotkeyModel::hotkeyWithKeyCode(qint64 keyCode, quint64 modifierFlags,
                                           std::optional<QString> keyString) {
    return {modifierFlags, keyCode, std::move(keyString)};
}

std::optional<HotkeyModel> HotkeyModel::hotkeyWithShortcut(const std::optional<KQSShortcut> &shortcut) {
    if (!shortcut) {
        return std::nullopt;
    }
    return HotkeyModel{shortcut->modifierFlags(), shortcut->keyCode(), shortcut->keyCodeString().toLower()};
}

KQSShortcut HotkeyModel::toShortCut() const {
    return KQSShortcut::shortcutWithKeyCode(keyCode, modifierFlags);
}

QString HotkeyModel::modifierFlagsString() const {
    switch (modifierFlags & 0xFFFE0000) {
    case 0x100000:
        return QStringLiteral("Command");
    case 0x20000:
        return QStringLiteral("Shift");
    case 0x40000:
        return QStringLiteral("Control");
    case 0x80000:
        return QStringLiteral("Option");
    default:
        return {};
    }
}

ArchiveObject HotkeyModel::archiveObject() const {
    ArchiveObject object(QStringLiteral("HotkeyModel"));
    object.encodeNumber(QStringLiteral("modifierFlags"), PlistValue(modifierFlags));
    object.encodeNumber(QStringLiteral("keyCode"), PlistValue(keyCode));
    object.encodeObject(QStringLiteral("keyString"), keyString);
    return object;
}

std::optional<HotkeyModel> HotkeyModel::decode(const ArchiveReader &in) {
    HotkeyModel model;
    model.modifierFlags = in.decodeUnsigned(QStringLiteral("modifierFlags")).value_or(0);
    model.keyCode = in.decodeInteger(QStringLiteral("keyCode")).value_or(0);
    model.keyString = in.decodeString(QStringLiteral("keyString"));
    if (!in.ok()) {
        return std::nullopt;
    }
    return model;
}

} // namespace velmora
