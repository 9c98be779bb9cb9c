#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include <functional>

namespace velmora {

/// One registration on the notification bus: what runs for an observer when its name arrives. The observer
/// is held weakly; once it is gone the entry is dead and skipped.
struct KXCFNotificationObserver {
    /// Sends an answer back to whoever posted (see KXCFNotificationManager).
    using ReplyHandler = std::function<void(const QVariantMap &userInfo)>;
    using ReceiveHandler = std::function<void(const QVariantMap &userInfo)>;
    using CallbackHandler = std::function<void(const QVariantMap &userInfo, const ReplyHandler &reply)>;

    QPointer<QObject> observer;
    /// A slot or invokable method of the observer that takes one QVariantMap, by name ("received"); empty
    /// for none.
    QByteArray selector;
    ReceiveHandler receiveHandler;
    CallbackHandler callbackHandler;
};

} // namespace velmora
