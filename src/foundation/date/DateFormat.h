#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace velmora {

/// Dates as text with Unicode date-format patterns ("yyyy-MM-dd HH:mm", "EEEE") in the fixed locale
/// "en_US_POSIX", so that digits and English names never depend on the user's language.
namespace DateFormat {
/// The empty text for an invalid date or a pattern that ICU refuses.
[[nodiscard]] QString format(const QDateTime &date, const QString &pattern, const QByteArray &timeZoneId);
/// The whole text must fit the pattern strictly (no 30 February, no trailing rest); else nothing.
[[nodiscard]] std::optional<QDateTime> parse(const QString &text, const QString &pattern,
                                             const QByteArray &timeZoneId);
} // namespace DateFormat

} // namespace velmora
