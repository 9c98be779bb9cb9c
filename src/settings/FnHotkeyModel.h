#pragma once

#include <QList>
#include <QString>

namespace velmora {

/// One choice of the function-key trigger: its title and its virtual key code (0 is "Nothing").
struct FnHotkeyModel {
    QString title;
    qint64 code = 0;

    /// "Nothing" (from the default table), then F1 to F10, leaving out each key whose code is in the list;
    /// "Nothing" is always there.
    [[nodiscard]] static QList<FnHotkeyModel> modelsWithoutFnCodes(const QList<qint64> &codes);

    friend bool operator==(const FnHotkeyModel &, const FnHotkeyModel &) = default;
};

} // namespace velmora
