#include "account/login/PhoneRegionCache.h"

#include "account/service/AccountRequests.h"
#include "foundation/defaults/KXUserDefaults.h"
#include "foundation/json/DictionaryGetters.h"
#include "foundation/log/KXLog.h"

#include <QCoreApplication>
#include <QPointer>

namespace velmora {

namespace {

QPointer<PhoneRegionCache> &installed() {
    static QPointer<PhoneRegionCache> cache;
    return cache;
}

} // namespace

PhoneRegionCache &PhoneRegionCache::shared() {
    if (PhoneRegionCache *cache = installed()) {
        return *cache;
    }
    static QPointer<PhoneRegionCache> own;
    if (own.isNull()) {
        own = new PhoneRegionCache(QCoreApplication::instance());
    }
    return *own;
}

void PhoneRegionCache::useShared(PhoneRegionCache *cache) {
    installed() = cache;
}

PhoneRegionCache::PhoneRegionCache(QObject *parent) : QObject(parent) {}

void PhoneRegionCache::load(const QObject *context, Completion completion) {
    Waiting waiting{context, context != nullptr, std::move(completion)};
    QMetaObject::invokeMethod(
        this,
        [this, waiting = std::move(waiting)]() mutable {
            const auto cached = readCache();
            if (cached && !cached->isEmpty()) {
                handOut(std::move(waiting), *cached);
                refresh();
                return;
            }
            m_waiting.push_back(std::move(waiting));
            refresh();
        },
        Qt::QueuedConnection);
}

void PhoneRegionCache::refresh() {
    if (m_isLoading) {
        return;
    }
    m_isLoading = true;
    const QPointer<PhoneRegionCache> self(this);
    // A request dropped with an ended sign-in never answers; without this the list would load for ever.
    m_dropWatch = connect(&HTTP::session(), &HTTPSession::requestDropped, this, [this](quint64 id) {
        if (m_isLoading && id == m_requestId) {
            KXLog({QStringLiteral("获取 国家/地区 列表 失败")}, KXLogStyle::failure());
            finish({PhoneRegion::defaultRegion()});
        }
    });
    m_requestId = AccountRequests::areaCodeList(
        this, [this](bool success, const std::optional<HTTPResponseData> &response) {
            const auto regions =
                success && response && response->data ? regionsFromData(*response->data) : std::nullopt;
            if (!regions) {
                KXLog({QStringLiteral("获取 国家/地区 列表 失败")}, KXLogStyle::failure());
            }
            finish(regions.value_or(QList<PhoneRegion>{PhoneRegion::defaultRegion()}));
        });
}

void PhoneRegionCache::finish(const QList<PhoneRegion> &regions) {
    disconnect(m_dropWatch);
    if (regions.size() > 1) {
        writeCache(regions);
    }
    m_isLoading = false;
    m_requestId = 0;
    std::vector<Waiting> taken;
    taken.swap(m_waiting);
    for (Waiting &waiting : taken) {
        handOut(std::move(waiting), regions);
    }
}

void PhoneRegionCache::handOut(Waiting waiting, const QList<PhoneRegion> &regions) {
    // Never inside the caller's own call, and in the order the callers came.
    QMetaObject::invokeMethod(
        this,
        [waiting = std::move(waiting), regions] {
            if (waiting.completion && !(waiting.hasContext && waiting.context.isNull())) {
                waiting.completion(regions);
            }
        },
        Qt::QueuedConnection);
}

std::optional<QList<PhoneRegion>> PhoneRegionCache::readCache() const {
    const auto data = KXUserDefaults::shared().data(kStorageKey);
    return data ? PhoneRegion::listFromJson(*data) : std::nullopt;
}

void PhoneRegionCache::writeCache(const QList<PhoneRegion> &regions) {
    KXUserDefaults::shared().setObject(PlistValue(PhoneRegion::toJson(regions)), kStorageKey);
}

std::optional<QList<PhoneRegion>> PhoneRegionCache::regionsFromData(const QVariant &data) {
    if (data.metaType().id() != QMetaType::QVariantList) {
        return std::nullopt;
    }
    QList<PhoneRegion> regions;
    for (const QVariant &item : data.toList()) {
        if (item.metaType().id() != QMetaType::QVariantMap) {
            return std::nullopt;
        }
        const QVariantMap entry = item.toMap();
        const auto areaCode = ext::string(entry, QStringLiteral("areaCode"));
        const auto countryCode = ext::string(entry, QStringLiteral("countryCode"));
        const auto countryName = ext::string(entry, QStringLiteral("countryName"));
        if (!areaCode || !countryCode || !countryName) {
            continue;
        }
        const QString region = countryCode->trimmed().toUpper();
        regions.append(PhoneRegion{region, *areaCode, *countryName, flagOf(region)});
    }
    return regions;
}

} // namespace velmora
