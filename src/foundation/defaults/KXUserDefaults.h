#pragma once

#include "foundation/defaults/UserDefaultsProxy.h"

namespace velmora {

/// The account side's defaults wrapper: the same typed reads and writes as the kit's proxy, over the same
/// stores. It asks userDefaults() for the standard store on every call, so a subclass can redirect the whole
/// standard family; every write synchronizes.
class KXUserDefaults : public UserDefaultsProxy {
public:
    /// The process's wrapper, made on first use.
    static KXUserDefaults &shared();

    /// The standard store.
    [[nodiscard]] virtual Store userDefaults() const;

    using UserDefaultsProxy::setObjectsWithKeys;
    /// Stores every pair in the named suite, then synchronizes once.
    void setObjectsWithKeys(const PlistValue::Dictionary &values, const QString &group) {
        setObjectsInGroup(group, values);
    }

    [[nodiscard]] PlistValue object(const QString &key) const { return readObject(key); }
    void removeObject(const QString &key) { removeStandard(key); }
    [[nodiscard]] std::optional<QString> string(const QString &key) const { return readString(key); }
    [[nodiscard]] std::optional<PlistValue::Array> array(const QString &key) const { return readArray(key); }
    [[nodiscard]] std::optional<PlistValue::Dictionary> dictionary(const QString &key) const {
        return readDictionary(key);
    }
    [[nodiscard]] std::optional<QByteArray> data(const QString &key) const { return readData(key); }
    [[nodiscard]] qint64 integer(const QString &key) const { return readInteger(key); }
    [[nodiscard]] float floatValue(const QString &key) const { return readFloat(key); }
    [[nodiscard]] double doubleValue(const QString &key) const { return readDouble(key); }
    [[nodiscard]] bool boolValue(const QString &key) const { return readBool(key); }
    [[nodiscard]] std::optional<QUrl> url(const QString &key) const { return readURL(key); }
    [[nodiscard]] std::optional<QUrl> urlForGroupKey(const QString &key) const {
        return readURLForGroupKey(key);
    }
    [[nodiscard]] std::optional<QUrl> urlForGroup(const QString &group, const QString &key) const {
        return readURLForGroup(group, key);
    }

    using UserDefaultsProxy::addGroup;
    using UserDefaultsProxy::removeGroup;
    [[nodiscard]] Store groupDefaultsWithName(const QString &name) const { return registeredGroup(name); }

protected:
    [[nodiscard]] Store standardStore() const override { return userDefaults(); }
};

} // namespace velmora
