#include "platform/notify/SleepWatcher.h"

#include "platform/notify/NotificationCenter.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velmora {
namespace {

// Asking Qt for a system bus that is not there makes it complain; look for the socket first.
bool systemBusLikely() {
    const QByteArray address = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
    if (!address.isEmpty()) {
        return true;
    }
    return QFileInfo::exists(QStringLiteral("/run/dbus/system_bus_socket")) ||
           QFileInfo::exists(QStringLiteral("/var/run/dbus/system_bus_socket"));
}

} // namespace

SleepWatcher::SleepWatcher(const QDBusConnection &bus, NotificationCenter &centre, QObject *parent)
    : QObject(parent), m_centre(centre) {
    QDBusConnection connection(bus);
    m_watching = connection.isConnected() &&
                 connection.connect(QStringLiteral("org.freedesktop.login1"),
                                    QStringLiteral("/org/freedesktop/login1"),
                                    QStringLiteral("org.freedesktop.login1.Manager"),
                                    QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
}

void SleepWatcher::watchSystem(NotificationCenter &centre) {
    static bool started = false;
    if (started) {
        return;
    }
    started = true;
    if (!systemBusLikely()) {
        return;
    }
    const QDBusConnection bus =
        QDBusConnection::connectToBus(QDBusConnection::SystemBus, QStringLiteral("velmora-system"));
    new SleepWatcher(bus, centre, &centre);
}

void SleepWatcher::prepareForSleep(bool starting) {
    m_centre.post(starting ? kWorkspaceWillSleepNotification : kWorkspaceDidWakeNotification);
}

} // namespace velmora
