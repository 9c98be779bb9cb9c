#pragma once

#include "platform/notify/NotificationCenter.h"

#include <QObject>
#include <QString>
#include <QVariant>

namespace velmora {

/// Notification bookkeeping of any object, on the program's three centres: the default centre (in-process),
/// the distributed one (every process of the user, through the session bus) and the workspace one (desktop
/// events).
///
/// An object keeps one handler per name and centre: registering a name again replaces the handler. Both
/// families below register the object itself as the observer, so a remove-all ends what either made. Every
/// registration ends with the object. A registration with an empty name or no handler does nothing.
using NotificationHandler = NotificationCenter::Handler;

// The kit's family: posts carry no sender.
void postNotificationWithName(const QString &name, const QVariantMap &userInfo = {});
bool addNotificationName(QObject *self, const QString &name, NotificationHandler handler);
void removeNotificationName(QObject *self, const QString &name);
/// Ends every registration of `self` on the default centre, whichever family made it.
void removeAllNotifications(QObject *self);

void postDistributedNotificationWithName(const QString &name, const QVariantMap &userInfo = {});
bool addDistributedNotificationName(QObject *self, const QString &name, NotificationHandler handler);
void removeDistributedNotificationName(QObject *self, const QString &name);
void removeAllDistributedNotifications(QObject *self);

void postWorkspaceNotificationWithName(const QString &name, const QVariantMap &userInfo = {});
bool addWorkspaceNotificationName(QObject *self, const QString &name, NotificationHandler handler);
void removeWorkspaceNotificationName(QObject *self, const QString &name);
void removeAllWorkspaceNotifications(QObject *self);

// The sender-aware family. On the default centre an absent sender means `self`; a sender filter that is
// absent takes any sender. Distributed senders are texts.
void postNotification(QObject *self, const QString &name, const QVariant &object = {},
                      const QVariantMap &userInfo = {});
bool addNotification(QObject *self, const QString &name, const QVariant &object, NotificationHandler handler);
void removeNotification(QObject *self, const QString &name);

void postDistributedNotification(const QString &name, const QString &sender = {},
                                 const QVariantMap &userInfo = {});
bool addDistributedNotification(QObject *self, const QString &name, const QString &sender,
                                NotificationHandler handler);
void removeDistributedNotification(QObject *self, const QString &name);

void postWorkspaceNotification(const QString &name, const QVariant &object = {},
                               const QVariantMap &userInfo = {});
bool addWorkspaceNotification(QObject *self, const QString &name, const QVariant &object,
                              NotificationHandler handler);
void removeWorkspaceNotification(QObject *self, const QString &name);

} // namespace velmora
