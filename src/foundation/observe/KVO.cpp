#include "foundation/observe/KVO.h"

#include <QAssociativeIterable>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QSequentialIterable>

namespace velmora {

namespace {

QList<QMetaProperty> ownProperties(const QMetaObject *of) {
    QList<QMetaProperty> properties;
    for (const QMetaObject *level = of; level != nullptr && level != &QObject::staticMetaObject;
         level = level->superClass()) {
        for (int i = level->propertyOffset(); i < level->propertyCount(); ++i) {
            properties << level->property(i);
        }
    }
    return properties;
}

bool isCollection(const QVariant &value) {
    const int id = value.metaType().id();
    if (id == QMetaType::QString || id == QMetaType::QByteArray) {
        return false;
    }
    return value.canConvert<QSequentialIterable>() || value.canConvert<QAssociativeIterable>();
}

bool changed(const QVariant &newValue, const QVariant &oldValue) {
    if (!newValue.isValid() && !oldValue.isValid()) {
        return false;
    }
    if (!newValue.isValid() || !oldValue.isValid()) {
        return true;
    }
    if (isCollection(newValue) && isCollection(oldValue)) {
        return true; // collections are not compared by content
    }
    return newValue != oldValue;
}

} // namespace

KVO::KVO(QObject *parent) : QObject(parent) {}

QStringList KVO::getAllProperties(const QMetaObject *of) {
    QStringList names;
    for (const QMetaProperty &property : ownProperties(of)) {
        names << QString::fromLatin1(property.name());
    }
    return names;
}

void KVO::kvo(bool on) {
    if (!on) {
        if (m_registrations > 0 && --m_registrations == 0) {
            for (const auto &connection : std::as_const(m_connections)) {
                disconnect(connection);
            }
            m_connections.clear();
            m_lastValues.clear();
        }
        return;
    }
    if (m_registrations++ > 0) {
        return;
    }
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("propertyNotified()"));
    QList<int> connected;
    for (const QMetaProperty &property : ownProperties(metaObject())) {
        if (!property.hasNotifySignal()) {
            continue;
        }
        m_lastValues.insert(QString::fromLatin1(property.name()), property.read(this));
        if (!connected.contains(property.notifySignalIndex())) {
            connected << property.notifySignalIndex();
            m_connections << connect(this, property.notifySignal(), this, slot);
        }
    }
}

void KVO::propertyNotified() {
    const int signal = senderSignalIndex();
    for (const QMetaProperty &property : ownProperties(metaObject())) {
        if (property.notifySignalIndex() != signal) {
            continue;
        }
        const QString name = QString::fromLatin1(property.name());
        const QVariant newValue = property.read(this);
        const QVariant oldValue = m_lastValues.value(name);
        m_lastValues.insert(name, newValue);
        for (int i = 0; i < m_registrations; ++i) {
            observeValue(name, newValue, oldValue);
        }
    }
}

void KVO::observeValue(const QString &keyPath, const QVariant &newValue, const QVariant &oldValue) {
    if (keyPath.isEmpty() || !getAllProperties(metaObject()).contains(keyPath)) {
        return;
    }
    if (!changed(newValue, oldValue)) {
        return;
    }
    if (m_handler) {
        // A copy: the handler may replace itself while it runs.
        const Handler handler = m_handler;
        handler(keyPath, newValue, oldValue);
    }
}

} // namespace velmora
