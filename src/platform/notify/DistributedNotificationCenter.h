#pragma once

#include "platform/notify/NotificationCenter.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace velmora {

/// The centre shared by every process of the user: a post is a signal on the session bus, and every signal of
/// that kind, from any process including this one, is delivered to this centre's observers.
///
/// On the bus: path /app/velmora/Notification, interface app.velmora.Notification, signal
/// Posted(s name, s object, a{sv} userInfo). The sender travels as text; details that the bus cannot carry
/// are left out. Without a session bus a post reaches this process's observers only.
class DistributedNotificationCenter : public NotificationCenter {
    Q_OBJECT
public:
    explicit DistributedNotificationCenter(const QDBusConnection &bus, QObject *parent = nullptr);

    /// The centre on the user's session bus.
    static DistributedNotificationCenter &shared();

    void post(const QString &name, const QVariant &object = {}, const QVariantMap &userInfo = {}) override;

    [[nodiscard]] bool isConnected() const { return m_connected; }

    /// The details as the bus can carry them: text, numbers, flags, bytes, and lists and maps of those.
    [[nodiscard]] static QVariantMap busSafe(const QVariantMap &userInfo);

private Q_SLOTS:
    void received(const QDBusMessage &message);

private:
    QDBusConnection m_bus;
    bool m_connected = false;
};

} // namespace velmora
