#pragma once

#include <QMetaType>
#include <QVariant>

#include <functional>

namespace velmora {

/// A type that wants the log to show something else in its place. An object (QObject) simply inherits it;
/// a value type is made known once with registerLogRepresentable<T>().
class KXLogRepresentable {
public:
    virtual ~KXLogRepresentable() = default;
    [[nodiscard]] virtual QVariant logValue() const = 0;
};

namespace logdetail {
void registerRepresentable(QMetaType type, const std::function<QVariant(const void *)> &logValue);
}

/// Makes the log formatter show T::logValue() for values of T carried in a QVariant.
template <typename T> void registerLogRepresentable() {
    logdetail::registerRepresentable(QMetaType::fromType<T>(), [](const void *value) {
        return static_cast<const T *>(value)->logValue();
    });
}

} // namespace velmora
