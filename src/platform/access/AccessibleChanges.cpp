#include "platform/access/AccessibleChanges.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

namespace velmora {

namespace {

// Qt's bridge talks to the accessibility bus over a connection of this name and calls each object by this
// path and its accessible id. The change must come from there to be taken for that object's.
const QString kBridgeConnection = QStringLiteral("a11y");
const QString kObjectPath = QStringLiteral("/org/a11y/atspi/accessible/");

} // namespace

void sendDescriptionChange(QObject *object, const QString &text) {
    if (!QAccessible::isActive() || object == nullptr) {
        return;
    }
    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(object);
    const QDBusConnection bridge(kBridgeConnection);
    if (element == nullptr || !bridge.isConnected()) {
        return;
    }
    QDBusMessage change = QDBusMessage::createSignal(
        kObjectPath + QString::number(QAccessible::uniqueId(element)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    change << QStringLiteral("accessible-description") << 0 << 0 << QVariant::fromValue(QDBusVariant(text))
           << QVariantMap();
    bridge.send(change);
}

} // namespace velmora
