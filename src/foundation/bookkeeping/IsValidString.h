#pragma once

#include <QString>
#include <QVariant>

namespace velmora {

/// True for a text of at least one character; names and texts are tested with it before they are stored.
[[nodiscard]] inline bool isValidString(const QString &text) {
    return !text.isEmpty();
}

/// True only for a value that holds a text of at least one character; any other value is not a valid string.
[[nodiscard]] inline bool isValidString(const QVariant &value) {
    return value.typeId() == QMetaType::QString && !value.toString().isEmpty();
}

} // namespace velmora
