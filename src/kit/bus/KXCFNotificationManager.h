#pragma once

#include "kit/bus/KXCFNotificationObserver.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velmora {

/// A message bus between the user's own processes (a program and its companion, say), on the distributed
/// notification centre, that is, signals on the user's D-Bus session bus. Nothing is ever sent to another
/// user's session.
///
/// A process registers observers for names; any process posts a name with an optional dictionary of plain
/// values; every live observer of that name, in every process of the user, the poster included, gets it on
/// the main thread in registration order (one queued call per observer). A poster that wants an answer
/// names an observer and a response handler; the receiving side answers through the reply handler it is
/// given, which posts the name followed by kCallbackSuffix. An answer cannot be answered.
///
/// A sandboxed process (APP_SANDBOX_CONTAINER_ID set) posts names without their dictionaries.
///
/// Every instance works on the registrations of the shared one, which lives as long as the process;
/// destroying another instance leaves them all in place. Main thread only.
class KXCFNotificationManager {
public:
    using ReplyHandler = KXCFNotificationObserver::ReplyHandler;
    using ReceiveHandler = KXCFNotificationObserver::ReceiveHandler;
    using CallbackHandler = KXCFNotificationObserver::CallbackHandler;

    /// What the name of an answer ends with.
    static inline const QString kCallbackSuffix = QStringLiteral("__KX__callback");

    static KXCFNotificationManager &share();

    KXCFNotificationManager();
    ~KXCFNotificationManager() = default;
    KXCFNotificationManager(const KXCFNotificationManager &) = delete;
    KXCFNotificationManager &operator=(const KXCFNotificationManager &) = delete;

    /// Registers the observer for the name. An empty name or a null observer registers nothing. An observer
    /// registered for the name already keeps its one entry, whose selector and handlers all become the new
    /// ones (what is not given is cleared). On delivery the first that is set runs: the selector, the
    /// receive handler, the callback handler.
    void addObserver(QObject *observer, const char *selector, ReceiveHandler receiveHandler,
                     CallbackHandler callbackHandler, const QString &name);
    void addObserver(QObject *observer, const QString &name, const char *selector);
    void addObserver(QObject *observer, const char *selector, const QString &name);
    void addObserver(QObject *observer, const QString &name, ReceiveHandler receiveHandler);
    void addObserver(QObject *observer, const QString &name, CallbackHandler callbackHandler);

    /// Posts the name to every process of the user. With an observer, that observer is then registered for
    /// the answer's name with the response handler (which gets the answer and a reply handler that posts
    /// nothing); the registration stays until it is removed.
    void postCFNotificationWithName(const QString &name, const QVariantMap &userInfo = {},
                                    QObject *observer = nullptr, CallbackHandler responseHandler = {});
    void postCFNotificationWithName(const QString &name, QObject *observer, CallbackHandler responseHandler);

    /// Removes the observer's entries for the name, and the dead entries with them; a name left without
    /// entries is no longer listened to.
    void removeObserver(QObject *observer, const QString &name);
    /// The same for every name.
    void removeObserver(QObject *observer);
    void removeAllObservers();

    /// The names that have entries, sorted.
    [[nodiscard]] QStringList observedNames() const;
    /// The entries of a name in registration order, dead ones included.
    [[nodiscard]] QList<KXCFNotificationObserver> observersForName(const QString &name) const;
    /// Whether the bus itself listens for the name on the session bus.
    [[nodiscard]] bool isListening(const QString &name) const;
    [[nodiscard]] bool isSandbox() const;

    /// The answer's name for a notification name.
    [[nodiscard]] static QString callbackName(const QString &name) { return name + kCallbackSuffix; }

private:
    class Registry;
    static Registry &registry();
};

} // namespace velmora
