#include "platform/notify/DistributedNotificationCenter.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusVariant>
#include <QLoggingCategory>

namespace velmora {
namespace {

Q_LOGGING_CATEGORY(lcDistributed, "velmora.notify")

const QString kPath = QStringLiteral("/app/velmora/Notification");
const QString kInterface = QStringLiteral("app.velmora.Notification");
const QString kSignal = QStringLiteral("Posted");

std::optional<QVariant> busValue(const QVariant &value) {
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::QByteArray:
    case QMetaType::QStringList:
        return value;
    case QMetaType::QVariantMap:
        return QVariant(DistributedNotificationCenter::busSafe(value.toMap()));
    case QMetaType::QVariantList: {
        QVariantList list;
        for (const QVariant &item : value.toList()) {
            if (auto safe = busValue(item)) {
                list.append(QVariant::fromValue(QDBusVariant(*safe)));
            }
        }
        return QVariant(list);
    }
    default:
        return std::nullopt;
    }
}

// What arrives may hold nested D-Bus wrappers; observers get plain Qt values.
QVariant plain(const QVariant &value) {
    if (value.typeId() == qMetaTypeId<QDBusVariant>()) {
        return plain(qvariant_cast<QDBusVariant>(value).variant());
    }
    if (value.typeId() == qMetaTypeId<QDBusArgument>()) {
        const auto argument = qvariant_cast<QDBusArgument>(value);
        switch (argument.currentType()) {
        case QDBusArgument::MapType: {
            QVariantMap map;
            argument >> map;
            for (QVariant &entry : map) {
                entry = plain(entry);
            }
            return map;
        }
        case QDBusArgument::ArrayType: {
            QVariantList list;
            argument >> list;
            for (auto &item : list) {
                item = plain(item);
            }
            return list;
        }
        default:
            return argument.asVariant();
        }
    }
    if (value.typeId() == QMetaType::QVariantList) {
        QVariantList list = value.toList();
        for (auto &item : list) {
            item = plain(item);
        }
        return list;
    }
    return value;
}

} // namespace

DistributedNotificationCenter::DistributedNotificationCenter(const QDBusConnection &bus, QObject *parent)
    : NotificationCenter(parent), m_bus(bus) {
    m_connected = m_bus.isConnected() &&
                  m_bus.connect(QString(), kPath, kInterface, kSignal, this, SLOT(received(QDBusMessage)));
    if (!m_connected) {
        qCInfo(lcDistributed) << "no session bus: notifications stay in this process";
    }
}

DistributedNotificationCenter &DistributedNotificationCenter::shared() {
    static auto *centre =
        new DistributedNotificationCenter(QDBusConnection::sessionBus(), QCoreApplication::instance());
    return *centre;
}

void DistributedNotificationCenter::post(const QString &name, const QVariant &object,
                                         const QVariantMap &userInfo) {
    if (name.isEmpty()) {
        return;
    }
    const QString sender = object.typeId() == QMetaType::QString ? object.toString() : QString();
    const QVariantMap details = busSafe(userInfo);
    if (!m_connected) {
        NotificationCenter::post(name, sender.isEmpty() ? QVariant() : QVariant(sender), details);
        return;
    }
    QDBusMessage message = QDBusMessage::createSignal(kPath, kInterface, kSignal);
    message << name << sender << details;
    m_bus.send(message);
}

QVariantMap DistributedNotificationCenter::busSafe(const QVariantMap &userInfo) {
    QVariantMap safe;
    for (auto it = userInfo.constBegin(); it != userInfo.constEnd(); ++it) {
        if (auto value = busValue(it.value())) {
            safe.insert(it.key(), *value);
        } else {
            qCWarning(lcDistributed) << "a detail the session bus cannot carry is left out:" << it.key();
        }
    }
    return safe;
}

void DistributedNotificationCenter::received(const QDBusMessage &message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 3 || arguments.at(0).typeId() != QMetaType::QString) {
        return;
    }
    const QString name = arguments.at(0).toString();
    const QString sender = arguments.at(1).toString();
    const QVariant details = plain(arguments.at(2));
    deliver({name, sender.isEmpty() ? QVariant() : QVariant(sender), details.toMap()});
}

} // namespace velmora
