#include "settings/FnHotkeyModel.h"

#include "foundation/localization/Localization.h"
#include "platform/input/VirtualKey.h"

#include <array>

namespace velmora {

namespace {

// F1 to F10.
constexpr std::array<qint64, 10> kFunctionKeyCodes{
    VirtualKey::F1, VirtualKey::F2, VirtualKey::F3, VirtualKey::F4, VirtualKey::F5,
    VirtualKey::F6, VirtualKey::F7, VirtualKey::F8, VirtualKey::F9, VirtualKey::F10};

} // namespace

QList<FnHotkeyModel> FnHotkeyModel::modelsWithoutFnCodes(const QList<qint64> &codes) {
    QList<FnHotkeyModel> models{{KXLocalizedString(QStringLiteral("Nothing")), 0}};
    for (size_t i = 0; i < kFunctionKeyCodes.size(); ++i) {
        const qint64 code = kFunctionKeyCodes[i];
        if (!codes.contains(code)) {
            models.append({QStringLiteral("F%1").arg(i + 1), code});
        }
    }
    return models;
}

} // namespace velmora
