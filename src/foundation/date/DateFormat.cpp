#include "foundation/date/DateFormat.h"

#include "foundation/date/Calendar.h"

#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace velmora {

namespace {

icu::UnicodeString unicodeOf(const QString &text) {
    return icu::UnicodeString(reinterpret_cast<const char16_t *>(text.utf16()), int32_t(text.size()));
}

std::unique_ptr<icu::SimpleDateFormat> makeFormatter(const QString &pattern, const QByteArray &timeZoneId) {
    UErrorCode status = U_ZERO_ERROR;
    auto formatter =
        std::make_unique<icu::SimpleDateFormat>(unicodeOf(pattern), icu::Locale("en_US_POSIX"), status);
    if (U_FAILURE(status))
        return nullptr;
    formatter->adoptTimeZone(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZoneId.constData())));
    formatter->setLenient(false);
    return formatter;
}

} // namespace

QString DateFormat::format(const QDateTime &date, const QString &pattern, const QByteArray &timeZoneId) {
    const auto formatter = makeFormatter(pattern, timeZoneId);
    if (!formatter || !date.isValid())
        return {};
    icu::UnicodeString text;
    formatter->format(double(date.toMSecsSinceEpoch()), text);
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

std::optional<QDateTime> DateFormat::parse(const QString &text, const QString &pattern,
                                           const QByteArray &timeZoneId) {
    const auto formatter = makeFormatter(pattern, timeZoneId);
    if (!formatter)
        return std::nullopt;
    const icu::UnicodeString subject = unicodeOf(text);
    icu::ParsePosition position(0);
    const UDate date = formatter->parse(subject, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != subject.length())
        return std::nullopt;
    const QDateTime result = instantInZone(date, timeZoneId);
    return result.isValid() ? std::optional(result) : std::nullopt;
}

} // namespace velmora
