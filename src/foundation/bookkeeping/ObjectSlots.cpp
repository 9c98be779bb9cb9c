#include "foundation/bookkeeping/ObjectSlots.h"

#include <QCoreApplication>
#include <QHash>

namespace velmora {
namespace {

struct Store {
    QHash<const QObject *, QHash<QByteArray, std::any>> values;
    QObject context; // of the connections that release an object's values
};

Store &store() {
    static Store instance;
    return instance;
}

} // namespace

std::any *ObjectSlots::find(const QObject *object, const char *key) {
    const auto found = store().values.find(object);
    if (found == store().values.end()) {
        return nullptr;
    }
    const auto value = found->find(QByteArray(key));
    return value == found->end() ? nullptr : &*value;
}

std::any &ObjectSlots::slot(QObject *object, const char *key) {
    auto &values = store().values;
    auto found = values.find(object);
    if (found == values.end()) {
        found = values.insert(object, {});
        QObject::connect(object, &QObject::destroyed, &store().context, [object] {
            // Taken out first: releasing a value may run code that looks at this object's slots again.
            const auto taken = store().values.take(object);
            Q_UNUSED(taken);
        });
    }
    return (*found)[QByteArray(key)];
}

void ObjectSlots::erase(const QObject *object, const char *key) {
    const auto found = store().values.find(object);
    if (found == store().values.end()) {
        return;
    }
    // Moved out before it is released, for the same reason.
    const std::any taken = found->take(QByteArray(key));
    Q_UNUSED(taken);
}

} // namespace velmora
