#include "settings/DoubleHotkeyModel.h"

#include "foundation/localization/Localization.h"

namespace velmora {

QList<DoubleHotkeyModel> DoubleHotkeyModel::modelsWithoutFlags(quint64 flags) {
    const QList<DoubleHotkeyModel> all{{KXLocalizedString(QStringLiteral("Nothing")), 0},
                                       {QStringLiteral("Command"), 0x100000},
                                       {QStringLiteral("Option"), 0x80000},
                                       {QStringLiteral("Control"), 0x40000},
                                       {QStringLiteral("Shift"), 0x20000}};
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
