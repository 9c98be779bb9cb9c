#pragma once

#include <QString>

namespace velmora {

/// Whether a program name (a WM_CLASS instance or class, in any case) is one of the clipboard managers that
/// keep a history of what is copied. Their fetches are not a paste: they read every new clipboard on their
/// own.
[[nodiscard]] bool isClipboardManagerName(const QString &name);

/// Whether a requested target asks for data; TARGETS, TIMESTAMP and the other protocol targets do not.
[[nodiscard]] bool isDataTarget(const QByteArray &target);

} // namespace velmora
