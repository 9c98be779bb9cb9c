#include "platform/notify/Notification.h"

namespace velmora {

QVariant Notification::senderOf(const QObject *object) {
    if (object == nullptr) {
        return {};
    }
    return QVariant::fromValue(const_cast<QObject *>(object));
}

QObject *Notification::sender() const {
    if (object.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        return *static_cast<QObject *const *>(object.constData());
    }
    return nullptr;
}

bool Notification::matchesSender(const QVariant &object, const QVariant &filter) {
    if (!filter.isValid()) {
        return true;
    }
    const bool filterIsObject = filter.metaType().flags().testFlag(QMetaType::PointerToQObject);
    const bool objectIsObject = object.metaType().flags().testFlag(QMetaType::PointerToQObject);
    if (filterIsObject || objectIsObject) {
        // Compare addresses only: the sender may be a subclass pointer, or already gone.
        return filterIsObject && objectIsObject &&
               *static_cast<QObject *const *>(object.constData()) ==
                   *static_cast<QObject *const *>(filter.constData());
    }
    return object == filter;
}

} // namespace velmora
