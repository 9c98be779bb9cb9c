#include "foundation/bookkeeping/ObjectNotifications.h"

#include "platform/notify/DistributedNotificationCenter.h"

namespace velmora {
namespace {

NotificationCenter &standard() {
    return NotificationCenter::defaultCenter();
}
NotificationCenter &distributed() {
    return DistributedNotificationCenter::shared();
}
NotificationCenter &workspace() {
    return NotificationCenter::workspace();
}

} // namespace

void postNotificationWithName(const QString &name, const QVariantMap &userInfo) {
    standard().post(name, {}, userInfo);
}
bool addNotificationName(QObject *self, const QString &name, NotificationHandler handler) {
    return standard().addObserver(self, name, std::move(handler));
}
void removeNotificationName(QObject *self, const QString &name) {
    standard().removeObserver(self, name);
}
void removeAllNotifications(QObject *self) {
    standard().removeObserver(self);
}

void postDistributedNotificationWithName(const QString &name, const QVariantMap &userInfo) {
    distributed().post(name, {}, userInfo);
}
bool addDistributedNotificationName(QObject *self, const QString &name, NotificationHandler handler) {
    return distributed().addObserver(self, name, std::move(handler));
}
void removeDistributedNotificationName(QObject *self, const QString &name) {
    distributed().removeObserver(self, name);
}
void removeAllDistributedNotifications(QObject *self) {
    distributed().removeObserver(self);
}

void postWorkspaceNotificationWithName(const QString &name, const QVariantMap &userInfo) {
    workspace().post(name, {}, userInfo);
}
bool addWorkspaceNotificationName(QObject *self, const QString &name, NotificationHandler handler) {
    return workspace().addObserver(self, name, std::move(handler));
}
void removeWorkspaceNotificationName(QObject *self, const QString &name) {
    workspace().removeObserver(self, name);
}
void removeAllWorkspaceNotifications(QObject *self) {
    workspace().removeObserver(self);
}

void postNotification(QObject *self, const QString &name, const QVariant &object,
                      const QVariantMap &userInfo) {
    standard().post(name, object.isValid() ? object : Notification::senderOf(self), userInfo);
}
bool addNotification(QObject *self, const QString &name, const QVariant &object,
                     NotificationHandler handler) {
    return standard().addObserver(self, name, std::move(handler), object);
}
void removeNotification(QObject *self, const QString &name) {
    standard().removeObserver(self, name);
}

void postDistributedNotification(const QString &name, const QString &sender, const QVariantMap &userInfo) {
    distributed().post(name, sender.isEmpty() ? QVariant() : QVariant(sender), userInfo);
}
bool addDistributedNotification(QObject *self, const QString &name, const QString &sender,
                                NotificationHandler handler) {
    return distributed().addObserver(self, name, std::move(handler),
                                     sender.isEmpty() ? QVariant() : QVariant(sender));
}
void removeDistributedNotification(QObject *self, const QString &name) {
    distributed().removeObserver(self, name);
}

void postWorkspaceNotification(const QString &name, const QVariant &object, const QVariantMap &userInfo) {
    workspace().post(name, object, userInfo);
}
bool addWorkspaceNotification(QObject *self, const QString &name, const QVariant &object,
                              NotificationHandler handler) {
    return workspace().addObserver(self, name, std::move(handler), object);
}
void removeWorkspaceNotification(QObject *self, const QString &name) {
    workspace().removeObserver(self, name);
}

} // namespace velmora
