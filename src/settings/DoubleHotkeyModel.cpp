#include "settings/DoubleHotkeyModel.h"

#include "foundation/localization/Localization.h"
#include "platform/input/ModifierFlags.h"

namespace velmora {

QList<DoubleHotkeyModel> DoubleHotkeyModel::modelsWithoutFlags(quint64 flags) {
    const QList<DoubleHotkeyModel> all{{KXLocalizedString(QStringLiteral("Nothing")), 0},
                                       {QStringLiteral("Command"), ModifierFlag::Command},
                                       {QStringLiteral("Option"), ModifierFlag::Option},
                                       {QStringLiteral("Control"), ModifierFlag::Control},
                                       {QStringLiteral("Shift"), ModifierFlag::Shift}};
    QList<DoubleHotkeyModel> models;
    for (const DoubleHotkeyModel &model : all) {
        if (model.flags == 0 || model.flags != flags) {
            models.append(model);
        }
    }
    return models;
}

QString DoubleHotkeyModel::iconForFlags(quint64 flags) {
    switch (flags) {
    case 0x20000:
        return QStringLiteral("⇧");
    case 0x40000:
        return QStringLiteral("⌃");
    case 0x80000:
        return QStringLiteral("⌥");
    case 0x100000:
        return QStringLiteral("⌘");
    default:
        return {};
    }
}

} // namespace velmora
