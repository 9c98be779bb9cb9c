#pragma once

#include "foundation/bookkeeping/PropertyObservation.h"

#include <QHash>
#include <QObject>

#include <memory>

namespace velmora {

/// Connects the notify signals of one object's properties and reports each change with its old value, which
/// it remembers, since notify signals do not carry it.
class PropertyWatcher : public QObject {
    Q_OBJECT
public:
    explicit PropertyWatcher(QObject *watched);

    void setHandler(PropertyChangedHandler handler);
    void start();
    void stop();
    [[nodiscard]] bool isWatching() const { return m_watching; }

    Q_INVOKABLE void notified();

private:
    QObject *m_watched;
    std::shared_ptr<const PropertyChangedHandler> m_handler;
    QHash<QString, QVariant> m_values;
    QList<QMetaObject::Connection> m_connections;
    bool m_watching = false;
};

} // namespace velmora
