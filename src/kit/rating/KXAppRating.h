#pragma once

#include "foundation/timing/Clock.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace velmora {

class DefaultsStore;

/// Asks the user, now and then, to rate a copy that came from the store: called once per start, it counts
/// starts and opens the store's review page a few seconds after a call that finds enough starts and days.
///
/// Two settings of services.conf make it work; while either is unset nothing is counted or opened:
/// - store/receipt: the path of the store's receipt file; the copy came from the store when it exists.
/// - store/site: the address of the store's web site (https); the review page is
///   <address>/app/id<appID>?action=write-review, opened with xdg-open.
///
/// It keeps its counts in the standard defaults: "AppRateFirstLaunchTime" and "AppRateLastShowTime" (seconds
/// since 1970, 0 for never) and "AppRateExecCount" (calls since the last prompt). Main thread.
class KXAppRating : public QObject {
    Q_OBJECT
public:
    /// Seconds since 1970 on the wall clock.
    using WallClock = std::function<double()>;

    static inline const QString kFirstLaunchTimeKey = QStringLiteral("AppRateFirstLaunchTime");
    static inline const QString kExecCountKey = QStringLiteral("AppRateExecCount");
    static inline const QString kLastShowTimeKey = QStringLiteral("AppRateLastShowTime");
    static inline const QString kReceiptSetting = QStringLiteral("store/receipt");
    static inline const QString kSiteSetting = QStringLiteral("store/site");

    /// Whether this copy came from the store: store/receipt names a file that exists.
    [[nodiscard]] static bool hasStoreReceipt();

    /// The one the class operations use: the standard defaults and the system clocks.
    static KXAppRating &shared();

    /// Ten starts, three days after the first, a year after the last prompt, ten seconds after the call.
    static void showWithAppID(const QString &appID);
    static void showWithAppID(const QString &appID, qint64 minExecCount, qint64 daysSinceFirstLaunch,
                              qint64 daysSinceLastPrompt, qint64 delayInSeconds);

    /// Counts in `defaults`; `now` gives the wall time, and `clock` runs the delayed prompt.
    KXAppRating(std::shared_ptr<DefaultsStore> defaults, WallClock now, Clock &clock,
                QObject *parent = nullptr);
    ~KXAppRating() override;

    /// One call: counts it and, when the prompt is due, opens the review page `delayInSeconds` later.
    void show(const QString &appID, qint64 minExecCount, qint64 daysSinceFirstLaunch,
              qint64 daysSinceLastPrompt, qint64 delayInSeconds);

    /// The rule: the prompt is due once the count reaches the minimum, the first start lies at least that
    /// many days back, and the last prompt (when there was one, lastShow > 0) at least that many days.
    [[nodiscard]] static bool isDue(qint64 execCount, double firstLaunch, double lastShow, double now,
                                    qint64 minExecCount, qint64 daysSinceFirstLaunch,
                                    qint64 daysSinceLastPrompt);
    /// The review page of the application on the store's site; absent for an empty identifier.
    [[nodiscard]] static std::optional<QUrl> reviewUrl(const QUrl &site, const QString &appID);

private:
    std::shared_ptr<DefaultsStore> m_defaults;
    WallClock m_now;
    Clock &m_clock;
};

} // namespace velmora
