#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace velmora {

/// Base of a model object that wants one callback whenever one of its own properties changes value. A
/// subclass declares Q_PROPERTYs with NOTIFY signals (a property without one cannot be watched); kvo(true)
/// makes the object watch itself, and each real change reaches kvoHandler with the property name, the new
/// value and the old one. Lists and maps count as changed whenever they are set; other values only when
/// they differ. Observation lasts until kvo(false).
class KVO : public QObject {
    Q_OBJECT
public:
    using Handler =
        std::function<void(const QString &keyPath, const QVariant &newValue, const QVariant &oldValue)>;

    explicit KVO(QObject *parent = nullptr);

    [[nodiscard]] Handler kvoHandler() const { return m_handler; }
    /// None detaches the handler; changes are then still watched, and dropped.
    void setKvoHandler(Handler handler) { m_handler = std::move(handler); }

    /// true starts watching every property of getAllProperties(); each further true registers once more
    /// (the handler then runs once per registration); false takes one registration away.
    void kvo(bool on);

    /// The property names of the class, in declaration order, then those of each base class, up to and not
    /// including QObject.
    [[nodiscard]] static QStringList getAllProperties(const QMetaObject *of);

private Q_SLOTS:
    void propertyNotified();

private:
    void observeValue(const QString &keyPath, const QVariant &newValue, const QVariant &oldValue);

    Handler m_handler;
    int m_registrations = 0;
    QList<QMetaObject::Connection> m_connections;
    // The last value seen of each watched property: the notify signals do not carry the old one.
    QHash<QString, QVariant> m_lastValues;
};

} // namespace velmora
