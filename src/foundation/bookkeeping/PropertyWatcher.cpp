#include "foundation/bookkeeping/PropertyWatcher.h"

#include "foundation/log/KXLogFormatter.h"

#include <QLoggingCategory>
#include <QMetaProperty>
#include <QPointer>

namespace velmora {
namespace {

Q_LOGGING_CATEGORY(lcKvo, "velmora.kvo", QtInfoMsg)

// The properties of `type` below QObject, with the name each is reported under.
QList<QPair<QMetaProperty, QString>> propertiesOf(const QMetaObject *type) {
    QList<QPair<QMetaProperty, QString>> found;
    for (; type != nullptr && type != &QObject::staticMetaObject; type = type->superClass()) {
        for (int i = type->propertyOffset(); i < type->propertyCount(); ++i) {
            const QMetaProperty property = type->property(i);
            found.append({property, propertyNameOf(QString::fromLatin1(property.name()))});
        }
    }
    return found;
}

} // namespace

QString propertyNameOf(const QString &declared) {
    return declared.startsWith(QLatin1Char('_')) ? declared.mid(1) : declared;
}

QStringList getAllProperty(const QMetaObject *type) {
    QStringList names;
    for (const auto &[property, name] : propertiesOf(type)) {
        names.append(name);
    }
    return names;
}

PropertyWatcher::PropertyWatcher(QObject *watched) : m_watched(watched) {}

void PropertyWatcher::setHandler(PropertyChangedHandler handler) {
    m_handler = handler ? std::make_shared<const PropertyChangedHandler>(std::move(handler)) : nullptr;
}

void PropertyWatcher::start() {
    if (m_watching) {
        return;
    }
    m_watching = true;
    const int slot = metaObject()->indexOfMethod("notified()");
    QSet<int> connected;
    for (const auto &[property, name] : propertiesOf(m_watched->metaObject())) {
        m_values.insert(name, property.read(m_watched));
        const int signal = property.notifySignalIndex();
        if (signal >= 0 && !connected.contains(signal)) {
            connected.insert(signal);
            m_connections.append(QMetaObject::connect(m_watched, signal, this, slot));
        }
    }
}

void PropertyWatcher::stop() {
    for (const auto &connection : std::as_const(m_connections)) {
        disconnect(connection);
    }
    m_connections.clear();
    m_values.clear();
    m_watching = false;
}

void PropertyWatcher::notified() {
    const int signal = senderSignalIndex();
    QList<QPair<QString, QVariant>> sharing;
    for (const auto &[property, name] : propertiesOf(m_watched->metaObject())) {
        if (property.notifySignalIndex() == signal) {
            sharing.append({name, property.read(m_watched)});
        }
    }
    const std::shared_ptr<const PropertyChangedHandler> handler = m_handler;
    const QPointer<PropertyWatcher> alive(this);
    for (const auto &[name, value] : sharing) {
        const QVariant old = m_values.value(name);
        // A signal of one property always counts; one that several share counts for those that changed.
        if (sharing.size() > 1 && old == value) {
            continue;
        }
        m_values.insert(name, value);
        qCInfo(lcKvo).noquote() << QStringLiteral("%1 属性值 %2 发生变化：%3 -> %4")
                                       .arg(QString::fromLatin1(m_watched->metaObject()->className()), name,
                                            KXPrettyPrinted(old), KXPrettyPrinted(value));
        if (handler && *handler) {
            (*handler)(name, value, old);
        }
        if (!alive || !m_watching) {
            return;
        }
    }
}

} // namespace velmora
