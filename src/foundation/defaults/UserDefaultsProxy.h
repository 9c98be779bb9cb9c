#pragma once

#include "platform/archive/PlistValue.h"
#include "platform/defaults/DefaultsStore.h"

#include <QMap>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

namespace velmora {

/// The typed reads and writes of the defaults wrappers, on three targets: the standard store, the current
/// group suite, and suites registered by name. Every write (and removal) is followed at once by a
/// synchronize of the store written to; writing several synchronizes once. A missing target makes writes do
/// nothing and reads give none, 0, 0.0 or false. The registry and the current suite belong to one thread (the
/// main thread); the stores themselves may be used from any.
///
/// KXCUserDefaults and KXUserDefaults are this one implementation under their two sets of names.
class UserDefaultsProxy {
public:
    using Store = std::shared_ptr<DefaultsStore>;

    virtual ~UserDefaultsProxy() = default;

    // The standard store. Values come first, then the key.
    void setObject(const PlistValue &value, const QString &key);
    void setInteger(qint64 value, const QString &key);
    void setFloat(float value, const QString &key);
    void setDouble(double value, const QString &key);
    void setBool(bool value, const QString &key);
    void setURL(const std::optional<QUrl> &url, const QString &key);
    void setObjectsWithKeys(const PlistValue::Dictionary &values);

    // The current group suite.
    void setObjectForGroupKey(const PlistValue &value, const QString &key);
    [[nodiscard]] PlistValue objectForGroupKey(const QString &key) const;
    void removeObjectForGroupKey(const QString &key);
    [[nodiscard]] std::optional<QString> stringForGroupKey(const QString &key) const;
    [[nodiscard]] std::optional<PlistValue::Array> arrayForGroupKey(const QString &key) const;
    [[nodiscard]] std::optional<PlistValue::Dictionary> dictionaryForGroupKey(const QString &key) const;
    [[nodiscard]] std::optional<QByteArray> dataForGroupKey(const QString &key) const;
    void setIntegerForGroupKey(qint64 value, const QString &key);
    [[nodiscard]] qint64 integerForGroupKey(const QString &key) const;
    void setFloatForGroupKey(float value, const QString &key);
    [[nodiscard]] float floatForGroupKey(const QString &key) const;
    void setDoubleForGroupKey(double value, const QString &key);
    [[nodiscard]] double doubleForGroupKey(const QString &key) const;
    void setBoolForGroupKey(bool value, const QString &key);
    [[nodiscard]] bool boolForGroupKey(const QString &key) const;
    void setURLForGroupKey(const std::optional<QUrl> &url, const QString &key);
    void setObjectsWithGroupKeys(const PlistValue::Dictionary &values);

    // A suite registered under a name: the value, the suite's name, then the key. Never registers a suite.
    void setObjectForGroup(const PlistValue &value, const QString &group, const QString &key);
    [[nodiscard]] PlistValue objectForGroup(const QString &group, const QString &key) const;
    void removeObjectForGroup(const QString &group, const QString &key);
    [[nodiscard]] std::optional<QString> stringForGroup(const QString &group, const QString &key) const;
    [[nodiscard]] std::optional<PlistValue::Array> arrayForGroup(const QString &group,
                                                                 const QString &key) const;
    [[nodiscard]] std::optional<PlistValue::Dictionary> dictionaryForGroup(const QString &group,
                                                                           const QString &key) const;
    [[nodiscard]] std::optional<QByteArray> dataForGroup(const QString &group, const QString &key) const;
    void setIntegerForGroup(qint64 value, const QString &group, const QString &key);
    [[nodiscard]] qint64 integerForGroup(const QString &group, const QString &key) const;
    void setFloatForGroup(float value, const QString &group, const QString &key);
    [[nodiscard]] float floatForGroup(const QString &group, const QString &key) const;
    void setDoubleForGroup(double value, const QString &group, const QString &key);
    [[nodiscard]] double doubleForGroup(const QString &group, const QString &key) const;
    void setBoolForGroup(bool value, const QString &group, const QString &key);
    [[nodiscard]] bool boolForGroup(const QString &group, const QString &key) const;
    void setURLForGroup(const std::optional<QUrl> &url, const QString &group, const QString &key);

    /// For a non-empty name: a store for the suite becomes the current group suite and is registered under
    /// the name. A refused name leaves no current suite and no entry. An empty name changes nothing.
    void setGroupName(const QString &name);

    [[nodiscard]] Store groupDefaults() const { return m_groupDefaults; }
    void setGroupDefaults(Store store) { m_groupDefaults = std::move(store); }
    [[nodiscard]] const QMap<QString, Store> &groupDefaultsDict() const { return m_groupDefaultsDict; }
    void setGroupDefaultsDict(QMap<QString, Store> registry) { m_groupDefaultsDict = std::move(registry); }

protected:
    /// The target of the standard family, asked on every call.
    [[nodiscard]] virtual Store standardStore() const = 0;

    // Reads of the standard store, published by each wrapper under its own names.
    [[nodiscard]] PlistValue readObject(const QString &key) const;
    void removeStandard(const QString &key);
    [[nodiscard]] std::optional<QString> readString(const QString &key) const;
    [[nodiscard]] std::optional<PlistValue::Array> readArray(const QString &key) const;
    [[nodiscard]] std::optional<PlistValue::Dictionary> readDictionary(const QString &key) const;
    [[nodiscard]] std::optional<QByteArray> readData(const QString &key) const;
    [[nodiscard]] qint64 readInteger(const QString &key) const;
    [[nodiscard]] float readFloat(const QString &key) const;
    [[nodiscard]] double readDouble(const QString &key) const;
    [[nodiscard]] bool readBool(const QString &key) const;
    [[nodiscard]] std::optional<QUrl> readURL(const QString &key) const;
    [[nodiscard]] std::optional<QUrl> readURLForGroupKey(const QString &key) const;
    [[nodiscard]] std::optional<QUrl> readURLForGroup(const QString &group, const QString &key) const;

    /// Suite management, published by each wrapper under its own names.
    /// The registered store, else a new one registered; none for an empty or refused name.
    Store addGroup(const QString &name);
    /// Unregisters the name; when its store is the current group suite, there is none any more.
    void removeGroup(const QString &name);
    [[nodiscard]] Store registeredGroup(const QString &name) const;
    void setObjectsInGroup(const QString &group, const PlistValue::Dictionary &values);

private:
    [[nodiscard]] Store named(const QString &group) const { return m_groupDefaultsDict.value(group); }

    Store m_groupDefaults;
    QMap<QString, Store> m_groupDefaultsDict;
};

} // namespace velmora
