#include "kit/rating/KXAppRating.h"

#include "foundation/process/Process.h"
#include "platform/core/Services.h"
#include "platform/defaults/DefaultsStore.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLoggingCategory>

namespace velmora {
namespace {

Q_LOGGING_CATEGORY(lcRating, "velmora.kit.rating")

constexpr double kDay = 86400;

double wallSeconds() {
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

} // namespace

bool KXAppRating::hasStoreReceipt() {
    const QString receipt = Services::value(kReceiptSetting);
    return !receipt.isEmpty() && QFileInfo(receipt).isFile();
}

KXAppRating &KXAppRating::shared() {
    static auto *rating = new KXAppRating(DefaultsStore::standard(), wallSeconds, Clock::system());
    return *rating;
}

void KXAppRating::showWithAppID(const QString &appID) {
    showWithAppID(appID, 10, 3, 365, 10);
}

void KXAppRating::showWithAppID(const QString &appID, qint64 minExecCount, qint64 daysSinceFirstLaunch,
                                qint64 daysSinceLastPrompt, qint64 delayInSeconds) {
    shared().show(appID, minExecCount, daysSinceFirstLaunch, daysSinceLastPrompt, delayInSeconds);
}

KXAppRating::KXAppRating(std::shared_ptr<DefaultsStore> defaults, WallClock now, Clock &clock,
                         QObject *parent)
    : QObject(parent), m_defaults(std::move(defaults)), m_now(std::move(now)), m_clock(clock) {}

KXAppRating::~KXAppRating() = default;

bool KXAppRating::isDue(qint64 execCount, double firstLaunch, double lastShow, double now,
                        qint64 minExecCount, qint64 daysSinceFirstLaunch, qint64 daysSinceLastPrompt) {
    if (execCount < minExecCount) {
        return false;
    }
    if (now - firstLaunch < static_cast<double>(daysSinceFirstLaunch) * kDay) {
        return false;
    }
    return !(lastShow > 0 && now - lastShow < static_cast<double>(daysSinceLastPrompt) * kDay);
}

std::optional<QUrl> KXAppRating::reviewUrl(const QUrl &site, const QString &appID) {
    if (appID.isEmpty() || !site.isValid()) {
        return std::nullopt;
    }
    QUrl url = site;
    QString path = url.path(QUrl::FullyEncoded);
    while (path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    // The identifier is one path segment whatever it holds.
    url.setPath(path + QStringLiteral("/app/id") + QString::fromLatin1(QUrl::toPercentEncoding(appID)),
                QUrl::StrictMode);
    url.setQuery(QStringLiteral("action=write-review"));
    url.setFragment({});
    return url;
}

void KXAppRating::show(const QString &appID, qint64 minExecCount, qint64 daysSinceFirstLaunch,
                       qint64 daysSinceLastPrompt, qint64 delayInSeconds) {
    // Without both settings this is not a store copy we could send anyone to review.
    const std::optional<QUrl> site = Services::address(kSiteSetting);
    if (!hasStoreReceipt() || !site) {
        return;
    }
    const double now = m_now();
    if (m_defaults->real(kFirstLaunchTimeKey) == 0) {
        m_defaults->setValue(kFirstLaunchTimeKey, PlistValue(now));
    }
    const qint64 count = m_defaults->integer(kExecCountKey) + 1;
    m_defaults->setValue(kExecCountKey, PlistValue(count));
    const bool due = isDue(count, m_defaults->real(kFirstLaunchTimeKey), m_defaults->real(kLastShowTimeKey),
                           now, minExecCount, daysSinceFirstLaunch, daysSinceLastPrompt);
    m_defaults->synchronize();
    if (!due) {
        return;
    }
    const std::optional<QUrl> page = reviewUrl(*site, appID);
    const qint64 delay = std::max<qint64>(delayInSeconds, 0);
    m_clock.callAfter(delay * 1000, this, [this, page, shownAt = now + static_cast<double>(delay)] {
        m_defaults->setValue(kLastShowTimeKey, PlistValue(shownAt));
        m_defaults->setValue(kExecCountKey, PlistValue(qint64{0}));
        m_defaults->synchronize();
        if (!page || !ext::OpenUrl(*page)) {
            qCWarning(lcRating) << "the review page could not be opened";
        }
    });
}

} // namespace velmora
