#pragma once

#include "platform/notify/Notification.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace velmora {

/// A notification centre: named posts delivered to the observers of that name.
///
/// An observer is a QObject and holds at most one handler per name; registering the name again replaces the
/// handler and its sender filter. Observations end with the observer. A handler may remove itself or others,
/// register, post, or destroy its observer while it runs. Handlers run on the centre's thread, during the
/// post; a post from another thread is handed to the centre's thread.
class NotificationCenter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const Notification &)>;

    explicit NotificationCenter(QObject *parent = nullptr);
    ~NotificationCenter() override;

    /// The in-process centre of the program's own announcements.
    static NotificationCenter &defaultCenter();
    /// The centre of desktop events; it posts the did-wake notification (see SleepWatcher) from first use.
    static NotificationCenter &workspace();

    /// Delivers to every matching observer in the order in which they registered.
    virtual void post(const QString &name, const QVariant &object = {}, const QVariantMap &userInfo = {});

    /// Registers `observer` for `name` from `sender` (absent: any sender). An empty name, a null observer or
    /// an empty handler registers nothing and answers false.
    bool addObserver(QObject *observer, const QString &name, Handler handler, const QVariant &sender = {});
    /// Ends the observer's registration for `name`; other names stay.
    void removeObserver(QObject *observer, const QString &name);
    /// Ends every registration of the observer with this centre.
    void removeObserver(QObject *observer);

    [[nodiscard]] bool isObserving(const QObject *observer, const QString &name) const;
    [[nodiscard]] QStringList observedNames(const QObject *observer) const;

protected:
    /// Hands the notification to the observers of its name; the distributed centre calls it for what arrives.
    void deliver(const Notification &notification);

private:
    struct Entry {
        QObject *observer = nullptr;
        QVariant sender;
        std::shared_ptr<const Handler> handler;
        bool alive = true;
    };
    using EntryList = std::vector<std::shared_ptr<Entry>>;

    void watch(QObject *observer);

    QHash<QString, EntryList> m_byName;
    QHash<const QObject *, QMetaObject::Connection> m_watched;
};

} // namespace velmora
