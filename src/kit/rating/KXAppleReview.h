#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace velmora {

/// A span of time, held in memory for the run, during which the program is under the store's review (a
/// host may then hide what reviewers must not see). Either end may be open. Main thread.
class KXAppleReview {
public:
    static KXAppleReview &share();

    /// Reads both ends as "yyyy-MM-dd HH:mm:ss" in the time zone Asia/Shanghai; an end that is absent or does
    /// not fit is left open.
    static void setAppleReviewBeginDate(const std::optional<QString> &begin,
                                        const std::optional<QString> &end);
    /// Sets the end and leaves the beginning open.
    static void setAppleReviewEndDate(const std::optional<QString> &end);
    /// Whether now lies inside the span; false while neither end is set.
    [[nodiscard]] static bool isAppleReview();

    /// The rule: false without ends; otherwise the beginning lies before `now` and `now` before the end
    /// (both strictly), an open end always holding.
    [[nodiscard]] static bool isInsideWindow(const std::optional<QDateTime> &begin,
                                             const std::optional<QDateTime> &end, const QDateTime &now);

    [[nodiscard]] std::optional<QDateTime> beginDate() const { return m_beginDate; }
    [[nodiscard]] std::optional<QDateTime> endDate() const { return m_endDate; }

private:
    KXAppleReview() = default;

    std::optional<QDateTime> m_beginDate;
    std::optional<QDateTime> m_endDate;
};

} // namespace velmora
