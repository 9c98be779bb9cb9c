#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace velmora {

class NotificationCenter;

/// Posted on the workspace centre when the machine has woken from sleep (no sender, no details).
inline const QString kWorkspaceDidWakeNotification = QStringLiteral("NSWorkspaceDidWakeNotification");
/// Posted on the workspace centre as the machine is about to sleep.
inline const QString kWorkspaceWillSleepNotification = QStringLiteral("NSWorkspaceWillSleepNotification");

/// Turns logind's PrepareForSleep signal into the workspace centre's sleep and wake notifications.
///
/// Without the bus or without logind nothing happens and nothing is reported: many desktops have neither. A
/// test hands in any bus on which it owns the name org.freedesktop.login1, or posts the notification itself.
class SleepWatcher : public QObject {
    Q_OBJECT
public:
    SleepWatcher(const QDBusConnection &bus, NotificationCenter &centre, QObject *parent = nullptr);

    /// Starts the watcher on the system bus for `centre`, once per process.
    static void watchSystem(NotificationCenter &centre);

    /// True when the signal subscription was made.
    [[nodiscard]] bool isWatching() const { return m_watching; }

private Q_SLOTS:
    void prepareForSleep(bool starting);

private:
    NotificationCenter &m_centre;
    bool m_watching = false;
};

} // namespace velmora
