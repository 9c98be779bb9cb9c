#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace velmora {

/// The addresses Velmora may talk to, from services.conf (INI): the user's copy in the config folder, else
/// the first one found in the system's config folders. Every key is empty as shipped, and then nothing leaves
/// the machine. Keys: account/server, account/centre, update/feed, analytics/endpoint, analytics/secret,
/// cloud/folder and pages/...
namespace Services {
/// The raw text under the key; empty when unset. Read from the file at every call, so an edit takes effect.
[[nodiscard]] QString value(const QString &key);

/// The key as a web address that may be used: https, or http to a loopback host. Absent when unset or
/// unusable, so a caller can tell the user that the address is not set.
[[nodiscard]] std::optional<QUrl> address(const QString &key);

/// True for https, and for http whose host is loopback (127.0.0.0/8, ::1, localhost).
[[nodiscard]] bool isAllowedAddress(const QUrl &url);

/// The file in use, or the user's path when none exists yet.
[[nodiscard]] QString filePath();
} // namespace Services

} // namespace velmora
