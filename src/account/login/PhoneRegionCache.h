#pragma once

#include "account/login/PhoneRegion.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

namespace velmora {

/// The countries and regions with their calling codes, which the account server supplies. The last list of
/// more than one region is kept in the user defaults ("AllPhoneRegionsCache"), so that a selector is filled
/// at once next time while a fresh copy is fetched behind it.
///
/// Every fetch ends in exactly one hand-out: the server's list, or the default region alone when the request
/// fails, answers nonsense, or is dropped because the sign-in it carried has ended.
class PhoneRegionCache : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(const QList<PhoneRegion> &regions)>;
    static inline const QString kStorageKey = QStringLiteral("AllPhoneRegionsCache");

    /// The program's cache; useShared() puts another in its place (null: the program's own again).
    static PhoneRegionCache &shared();
    static void useShared(PhoneRegionCache *cache);

    explicit PhoneRegionCache(QObject *parent = nullptr);

    /// Hands the list to the completion once, later, on this object's thread, unless `context` has gone: the
    /// cached list at once when there is one (and a fetch starts behind it), else the list of the fetch,
    /// shared by every caller that waits for it, first caller first. Callable from any thread.
    void load(const QObject *context, Completion completion);

    /// The list of the last successful fetch of more than one region; none when missing or damaged.
    [[nodiscard]] std::optional<QList<PhoneRegion>> readCache() const;
    void writeCache(const QList<PhoneRegion> &regions);

    [[nodiscard]] bool isLoading() const { return m_isLoading; }

    /// The list an answer's "data" gives, in the server's order: entries with "areaCode", "countryCode" and
    /// "countryName" (numbers read as their decimal text), the region code trimmed and upper-cased, the flag
    /// from the table. None when "data" is not a list of objects.
    [[nodiscard]] static std::optional<QList<PhoneRegion>> regionsFromData(const QVariant &data);

private:
    struct Waiting {
        QPointer<const QObject> context;
        bool hasContext = false;
        Completion completion;
    };

    void refresh();
    void finish(const QList<PhoneRegion> &regions);
    void handOut(Waiting waiting, const QList<PhoneRegion> &regions);

    bool m_isLoading = false;
    quint64 m_requestId = 0;
    QMetaObject::Connection m_dropWatch;
    std::vector<Waiting> m_waiting;
};

} // namespace velmora
