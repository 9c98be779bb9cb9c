#pragma once

#include <QByteArray>
#include <QObject>

#include <any>

namespace velmora {

/// Values kept beside a QObject, one per key, and released when the object is destroyed: the place for what
/// an object registers and must give back. Main thread only.
class ObjectSlots {
public:
    ObjectSlots() = delete;

    /// The value under `key`, or null when there is none or it holds another type.
    template <typename T> [[nodiscard]] static T *get(const QObject *object, const char *key) {
        std::any *value = find(object, key);
        return value != nullptr ? std::any_cast<T>(value) : nullptr;
    }
    /// The value under `key`, made with T{} when there is none (or it held another type).
    template <typename T> static T &ensure(QObject *object, const char *key) {
        std::any &value = slot(object, key);
        if (std::any_cast<T>(&value) == nullptr) {
            value = T{};
        }
        return *std::any_cast<T>(&value);
    }
    /// Drops the value under `key`.
    static void erase(const QObject *object, const char *key);

private:
    static std::any *find(const QObject *object, const char *key);
    static std::any &slot(QObject *object, const char *key);
};

} // namespace velmora
