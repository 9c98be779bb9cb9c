#include "kit/rating/KXAppleReview.h"

#include "foundation/date/DateFormat.h"

namespace velmora {
namespace {

std::optional<QDateTime> readDate(const std::optional<QString> &text) {
    if (!text) {
        return std::nullopt;
    }
    return DateFormat::parse(*text, QStringLiteral("yyyy-MM-dd HH:mm:ss"),
                             QByteArrayLiteral("Asia/Shanghai"));
}

} // namespace

KXAppleReview &KXAppleReview::share() {
    static KXAppleReview review;
    return review;
}

void KXAppleReview::setAppleReviewBeginDate(const std::optional<QString> &begin,
                                            const std::optional<QString> &end) {
    share().m_beginDate = readDate(begin);
    share().m_endDate = readDate(end);
}

void KXAppleReview::setAppleReviewEndDate(const std::optional<QString> &end) {
    setAppleReviewBeginDate(std::nullopt, end);
}

bool KXAppleReview::isAppleReview() {
    return isInsideWindow(share().m_beginDate, share().m_endDate, QDateTime::currentDateTimeUtc());
}

bool KXAppleReview::isInsideWindow(const std::optional<QDateTime> &begin, const std::optional<QDateTime> &end,
                                   const QDateTime &now) {
    if (!begin && !end) {
        return false;
    }
    return (!begin || *begin < now) && (!end || now < *end);
}

} // namespace velmora
