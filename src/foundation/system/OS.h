#pragma once

#include <QString>

#include <compare>
#include <optional>

namespace velmora {

/// A system version: major, minor and patch, compared in that order.
struct OSVersion {
    qint64 major = 0;
    qint64 minor = 0;
    qint64 patch = 0;
    // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads the comparison category of a defaulted <=>.
    auto operator<=>(const OSVersion &) const = default;
};

/// The running system's version, from os-release (VERSION_ID), read once.
namespace OS {
/// "12.0.0" on Debian 12: always three parts.
[[nodiscard]] QString currentVersion();
[[nodiscard]] OSVersion current();
/// The branch for the newest systems: this desktop is never one of the older ones that need special paths.
[[nodiscard]] bool is26OrLater();
/// False when the text does not parse; otherwise whether the running version is at least that one.
[[nodiscard]] bool sameOrLater(const QString &than);
[[nodiscard]] bool sameOrLater(const QString &than, const OSVersion &running);
/// False when either text does not parse; otherwise min <= running < max.
[[nodiscard]] bool between(const QString &min, const QString &max);
[[nodiscard]] bool between(const QString &min, const QString &max, const OSVersion &running);
/// Parts split at ".", empty parts dropped, parts that are not whole numbers skipped; missing minor and
/// patch are 0; absent when no number is left.
[[nodiscard]] std::optional<OSVersion> parseVersion(const QString &text);
/// VERSION_ID of an os-release text (quotes removed), empty when it has none.
[[nodiscard]] QString versionIdFromOsRelease(const QString &text);
} // namespace OS

} // namespace velmora
