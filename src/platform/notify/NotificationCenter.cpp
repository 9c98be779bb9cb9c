#include "platform/notify/NotificationCenter.h"

#include "platform/notify/SleepWatcher.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>

namespace velmora {

NotificationCenter::NotificationCenter(QObject *parent) : QObject(parent) {}

NotificationCenter::~NotificationCenter() {
    for (const auto &connection : std::as_const(m_watched)) {
        disconnect(connection);
    }
}

NotificationCenter &NotificationCenter::defaultCenter() {
    static auto *centre = new NotificationCenter(QCoreApplication::instance());
    return *centre;
}

NotificationCenter &NotificationCenter::workspace() {
    static auto *centre = [] {
        auto *made = new NotificationCenter(QCoreApplication::instance());
        SleepWatcher::watchSystem(*made);
        return made;
    }();
    return *centre;
}

void NotificationCenter::post(const QString &name, const QVariant &object, const QVariantMap &userInfo) {
    Notification notification{name, object, userInfo};
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this, notification] { deliver(notification); }, Qt::QueuedConnection);
        return;
    }
    deliver(notification);
}

void NotificationCenter::deliver(const Notification &notification) {
    const auto found = m_byName.constFind(notification.name);
    if (found == m_byName.constEnd()) {
        return;
    }
    // A copy: handlers may change the registrations while we walk them.
    const EntryList snapshot = *found; // NOLINT(performance-unnecessary-copy-initialization)
    for (const auto &entry : snapshot) {
        if (!entry->alive || !Notification::matchesSender(notification.object, entry->sender)) {
            continue;
        }
        // Held here, so that a handler that ends its own registration or its observer finishes safely.
        const std::shared_ptr<const Handler> handler = entry->handler;
        (*handler)(notification);
    }
}

bool NotificationCenter::addObserver(QObject *observer, const QString &name, Handler handler,
                                     const QVariant &sender) {
    if (observer == nullptr || name.isEmpty() || !handler) {
        return false;
    }
    auto entry = std::make_shared<Entry>();
    entry->observer = observer;
    entry->sender = sender;
    entry->handler = std::make_shared<const Handler>(std::move(handler));

    EntryList &list = m_byName[name];
    const auto same = std::find_if(list.begin(), list.end(), [observer](const auto &existing) {
        return existing->observer == observer;
    });
    if (same != list.end()) {
        (*same)->alive = false;
        *same = std::move(entry);
    } else {
        list.push_back(std::move(entry));
    }
    watch(observer);
    return true;
}

void NotificationCenter::removeObserver(QObject *observer, const QString &name) {
    const auto found = m_byName.find(name);
    if (found == m_byName.end()) {
        return;
    }
    EntryList &list = *found;
    std::erase_if(list, [observer](const auto &entry) {
        if (entry->observer != observer) {
            return false;
        }
        entry->alive = false;
        return true;
    });
    if (list.empty()) {
        m_byName.erase(found);
    }
    if (observedNames(observer).isEmpty()) {
        const auto connection = m_watched.take(observer);
        disconnect(connection);
    }
}

void NotificationCenter::removeObserver(QObject *observer) {
    for (auto it = m_byName.begin(); it != m_byName.end();) {
        std::erase_if(*it, [observer](const auto &entry) {
            if (entry->observer != observer) {
                return false;
            }
            entry->alive = false;
            return true;
        });
        it = it->empty() ? m_byName.erase(it) : std::next(it);
    }
    const auto connection = m_watched.take(observer);
    disconnect(connection);
}

bool NotificationCenter::isObserving(const QObject *observer, const QString &name) const {
    const auto found = m_byName.constFind(name);
    return found != m_byName.constEnd() &&
           std::any_of(found->begin(), found->end(),
                       [observer](const auto &entry) { return entry->observer == observer; });
}

QStringList NotificationCenter::observedNames(const QObject *observer) const {
    QStringList names;
    for (auto it = m_byName.constBegin(); it != m_byName.constEnd(); ++it) {
        if (isObserving(observer, it.key())) {
            names.append(it.key());
        }
    }
    names.sort();
    return names;
}

void NotificationCenter::watch(QObject *observer) {
    if (m_watched.contains(observer)) {
        return;
    }
    m_watched.insert(observer, connect(observer, &QObject::destroyed, this,
                                       [this, observer] { removeObserver(observer); }));
}

} // namespace velmora
