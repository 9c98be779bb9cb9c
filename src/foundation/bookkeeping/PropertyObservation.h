#pragma once

#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace velmora {

/// Watching every property of an object at once. A property is watched through its notify signal; one without
/// a notify signal cannot be watched and is skipped. Main thread only.
using PropertyChangedHandler =
    std::function<void(const QString &key, const QVariant &newValue, const QVariant &oldValue)>;

/// The property names of a class: its own, in declaration order, then those of its base classes; QObject's
/// own are left out. A name loses a leading underscore, and nothing else.
[[nodiscard]] QStringList getAllProperty(const QMetaObject *type);
/// A declared name as a property name: without its leading underscore, when it has one.
[[nodiscard]] QString propertyNameOf(const QString &declared);

/// Stores the handler and watches every property of `self`'s class; a second start only replaces the handler.
void startKvoWithHandler(QObject *self, PropertyChangedHandler handler);
/// Clears the handler and stops watching; harmless when nothing is watched.
void stopKvo(QObject *self);
/// Starts (true) or stops (false) the watching, leaving the handler as it is.
void kvo(QObject *self, bool on);

} // namespace velmora
