#include "kit/bus/KXCFNotificationManager.h"

#include "foundation/system/AppEnvironment.h"
#include "platform/notify/DistributedNotificationCenter.h"

#include <QCoreApplication>
#include <QMap>
#include <QMetaMethod>

#include <utility>

namespace velmora {

class KXCFNotificationManager::Registry {
public:
    Registry() : m_sandbox(AppIsSanbox()) {
        m_receiver.setObjectName(QStringLiteral("KXCFNotificationManager"));
    }

    void add(QObject *observer, const char *selector, ReceiveHandler receive, CallbackHandler callback,
             const QString &name) {
        if (name.isEmpty() || observer == nullptr) {
            return;
        }
        if (!m_observers.contains(name)) {
            centre().addObserver(&m_receiver, name, [this, name](const Notification &notification) {
                received(name, notification.userInfo);
            });
        }
        QList<KXCFNotificationObserver> &list = m_observers[name];
        const QByteArray method = selector != nullptr ? QByteArray(selector) : QByteArray();
        for (KXCFNotificationObserver &entry : list) {
            if (entry.observer == observer) {
                entry.selector = method;
                entry.receiveHandler = std::move(receive);
                entry.callbackHandler = std::move(callback);
                return;
            }
        }
        list.append({observer, method, std::move(receive), std::move(callback)});
    }

    void post(const QString &name, const QVariantMap &userInfo) {
        if (name.isEmpty()) {
            return;
        }
        // A sandboxed process may send the name only.
        centre().post(name, {}, m_sandbox ? QVariantMap() : userInfo);
    }

    void remove(QObject *observer, const QString &name) {
        auto it = m_observers.find(name);
        if (it != m_observers.end()) {
            it->removeIf([observer](const KXCFNotificationObserver &entry) {
                return entry.observer.isNull() || entry.observer == observer;
            });
            if (!it->isEmpty()) {
                return;
            }
            m_observers.erase(it);
        }
        centre().removeObserver(&m_receiver, name);
    }

    void removeAll() {
        centre().removeObserver(&m_receiver);
        m_observers.clear();
    }

    [[nodiscard]] QStringList names() const { return m_observers.keys(); }
    [[nodiscard]] QList<KXCFNotificationObserver> entries(const QString &name) const {
        return m_observers.value(name);
    }
    [[nodiscard]] bool listening(const QString &name) const {
        return centre().isObserving(&m_receiver, name);
    }
    [[nodiscard]] bool sandbox() const { return m_sandbox; }

private:
    static DistributedNotificationCenter &centre() { return DistributedNotificationCenter::shared(); }

    void received(const QString &name, const QVariantMap &userInfo) {
        // Each observer gets a call of its own on the main thread; one that goes before its turn gets none.
        for (const KXCFNotificationObserver &entry : m_observers.value(name)) {
            QObject *observer = entry.observer.data();
            if (observer == nullptr) {
                continue;
            }
            QMetaObject::invokeMethod(
                observer, [entry, name, userInfo] { run(entry, name, userInfo); }, Qt::QueuedConnection);
        }
    }

    static void run(const KXCFNotificationObserver &entry, const QString &name, const QVariantMap &userInfo) {
        QObject *observer = entry.observer.data();
        if (observer == nullptr) {
            return;
        }
        if (!entry.selector.isEmpty()) {
            const QByteArray signature = entry.selector + QByteArrayLiteral("(QVariantMap)");
            const int index = observer->metaObject()->indexOfMethod(signature.constData());
            if (index >= 0) {
                observer->metaObject()->method(index).invoke(observer, Qt::DirectConnection,
                                                             Q_ARG(QVariantMap, userInfo));
            }
            return;
        }
        if (entry.receiveHandler) {
            entry.receiveHandler(userInfo);
            return;
        }
        if (entry.callbackHandler) {
            entry.callbackHandler(userInfo, [name](const QVariantMap &answer) {
                // Answers are not answered, or two processes could keep each other busy.
                if (!name.endsWith(kCallbackSuffix)) {
                    KXCFNotificationManager::share().postCFNotificationWithName(callbackName(name), answer);
                }
            });
        }
    }

    QObject m_receiver;
    QMap<QString, QList<KXCFNotificationObserver>> m_observers;
    const bool m_sandbox;
};

KXCFNotificationManager::Registry &KXCFNotificationManager::registry() {
    // Lives to the end of the process, like the distributed centre it listens to.
    static auto *shared = new Registry;
    return *shared;
}

KXCFNotificationManager &KXCFNotificationManager::share() {
    static auto *manager = new KXCFNotificationManager;
    return *manager;
}

KXCFNotificationManager::KXCFNotificationManager() = default;

// Registrations belong to the process, not to a handle on them.
void KXCFNotificationManager::addObserver(QObject *observer, const char *selector,
                                          ReceiveHandler receiveHandler, CallbackHandler callbackHandler,
                                          const QString &name) {
    registry().add(observer, selector, std::move(receiveHandler), std::move(callbackHandler), name);
}

void KXCFNotificationManager::addObserver(QObject *observer, const QString &name, const char *selector) {
    addObserver(observer, selector, {}, {}, name);
}

void KXCFNotificationManager::addObserver(QObject *observer, const char *selector, const QString &name) {
    addObserver(observer, selector, {}, {}, name);
}

void KXCFNotificationManager::addObserver(QObject *observer, const QString &name,
                                          ReceiveHandler receiveHandler) {
    addObserver(observer, nullptr, std::move(receiveHandler), {}, name);
}

void KXCFNotificationManager::addObserver(QObject *observer, const QString &name,
                                          CallbackHandler callbackHandler) {
    addObserver(observer, nullptr, {}, std::move(callbackHandler), name);
}

void KXCFNotificationManager::postCFNotificationWithName(const QString &name, const QVariantMap &userInfo,
                                                         QObject *observer, CallbackHandler responseHandler) {
    registry().post(name, userInfo);
    if (observer == nullptr || name.isEmpty()) {
        return;
    }
    addObserver(observer, callbackName(name),
                CallbackHandler([response = std::move(responseHandler)](const QVariantMap &answer,
                                                                        const ReplyHandler &reply) {
                    if (response) {
                        response(answer, reply);
                    }
                }));
}

void KXCFNotificationManager::postCFNotificationWithName(const QString &name, QObject *observer,
                                                         CallbackHandler responseHandler) {
    postCFNotificationWithName(name, {}, observer, std::move(responseHandler));
}

void KXCFNotificationManager::removeObserver(QObject *observer, const QString &name) {
    registry().remove(observer, name);
}

void KXCFNotificationManager::removeObserver(QObject *observer) {
    for (const QString &name : registry().names()) {
        registry().remove(observer, name);
    }
}

void KXCFNotificationManager::removeAllObservers() {
    registry().removeAll();
}

QStringList KXCFNotificationManager::observedNames() const {
    return registry().names();
}

QList<KXCFNotificationObserver> KXCFNotificationManager::observersForName(const QString &name) const {
    return registry().entries(name);
}

bool KXCFNotificationManager::isListening(const QString &name) const {
    return registry().listening(name);
}

bool KXCFNotificationManager::isSandbox() const {
    return registry().sandbox();
}

} // namespace velmora
