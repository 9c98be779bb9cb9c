#pragma once

#include "foundation/defaults/UserDefaultsProxy.h"

namespace velmora {

/// The kit's defaults proxy: typed reads and writes on the standard store (fixed when the proxy is made,
/// replaceable with setUserDefaults), the current group suite and suites registered by name; every write
/// synchronizes. The usage statistics keep their records through it.
class KXCUserDefaults : public UserDefaultsProxy {
public:
    /// The process's proxy, made on first use.
    static KXCUserDefaults &share();
    /// Takes the standard store; no group suite, an empty registry.
    KXCUserDefaults();

    [[nodiscard]] Store userDefaults() const { return m_userDefaults; }
    void setUserDefaults(Store store) { m_userDefaults = std::move(store); }

    [[nodiscard]] PlistValue objectForKey(const QString &key) const { return readObject(key); }
    void removeObjectForKey(const QString &key) { removeStandard(key); }
    [[nodiscard]] std::optional<QString> stringForKey(const QString &key) const { return readString(key); }
    [[nodiscard]] std::optional<PlistValue::Array> arrayForKey(const QString &key) const {
        return readArray(key);
    }
    [[nodiscard]] std::optional<PlistValue::Dictionary> dictionaryForKey(const QString &key) const {
        return readDictionary(key);
    }
    [[nodiscard]] std::optional<QByteArray> dataForKey(const QString &key) const { return readData(key); }
    [[nodiscard]] qint64 integerForKey(const QString &key) const { return readInteger(key); }
    [[nodiscard]] float floatForKey(const QString &key) const { return readFloat(key); }
    [[nodiscard]] double doubleForKey(const QString &key) const { return readDouble(key); }
    [[nodiscard]] bool boolForKey(const QString &key) const { return readBool(key); }
    [[nodiscard]] std::optional<QUrl> URLForKey(const QString &key) const { return readURL(key); }
    [[nodiscard]] std::optional<QUrl> URLForGroupKey(const QString &key) const {
        return readURLForGroupKey(key);
    }
    [[nodiscard]] std::optional<QUrl> URLForGroup(const QString &group, const QString &key) const {
        return readURLForGroup(group, key);
    }
    /// The suite's name first, then the pairs; synchronizes once.
    void setObjectsWithGroup(const QString &group, const PlistValue::Dictionary &values) {
        setObjectsInGroup(group, values);
    }

    Store addGroupWithName(const QString &name) { return addGroup(name); }
    void removeGroupWithName(const QString &name) { removeGroup(name); }
    [[nodiscard]] Store getGroupDefaultsWithName(const QString &name) const { return registeredGroup(name); }

protected:
    [[nodiscard]] Store standardStore() const override { return m_userDefaults; }

private:
    Store m_userDefaults;
};

} // namespace velmora
