#include "foundation/defaults/UserDefaultsProxy.h"

namespace velmora {

namespace {

using Store = UserDefaultsProxy::Store;

void write(const Store &store, const QString &key, const PlistValue &value) {
    if (store) {
        store->setValue(key, value);
        store->synchronize();
    }
}

void writeUrl(const Store &store, const QString &key, const std::optional<QUrl> &url) {
    if (store) {
        store->setUrl(key, url);
        store->synchronize();
    }
}

void writeSeveral(const Store &store, const PlistValue::Dictionary &values) {
    if (store) {
        store->setValues(values);
        store->synchronize();
    }
}

// Reads through a member of the store, with the empty answer when there is no store.
template <typename Member>
auto read(const Store &store, Member member, const QString &key) -> decltype(((*store).*member)(key)) {
    if (!store) {
        return {};
    }
    return ((*store).*member)(key);
}

} // namespace

void UserDefaultsProxy::setObject(const PlistValue &value, const QString &key) {
    write(standardStore(), key, value);
}
void UserDefaultsProxy::setInteger(qint64 value, const QString &key) {
    write(standardStore(), key, PlistValue(value));
}
void UserDefaultsProxy::setFloat(float value, const QString &key) {
    write(standardStore(), key, PlistValue(static_cast<double>(value)));
}
void UserDefaultsProxy::setDouble(double value, const QString &key) {
    write(standardStore(), key, PlistValue(value));
}
void UserDefaultsProxy::setBool(bool value, const QString &key) {
    write(standardStore(), key, PlistValue(value));
}
void UserDefaultsProxy::setURL(const std::optional<QUrl> &url, const QString &key) {
    writeUrl(standardStore(), key, url);
}
void UserDefaultsProxy::setObjectsWithKeys(const PlistValue::Dictionary &values) {
    writeSeveral(standardStore(), values);
}

PlistValue UserDefaultsProxy::readObject(const QString &key) const {
    return read(standardStore(), &DefaultsStore::value, key);
}
void UserDefaultsProxy::removeStandard(const QString &key) {
    write(standardStore(), key, PlistValue());
}
std::optional<QString> UserDefaultsProxy::readString(const QString &key) const {
    return read(standardStore(), &DefaultsStore::string, key);
}
std::optional<PlistValue::Array> UserDefaultsProxy::readArray(const QString &key) const {
    return read(standardStore(), &DefaultsStore::array, key);
}
std::optional<PlistValue::Dictionary> UserDefaultsProxy::readDictionary(const QString &key) const {
    return read(standardStore(), &DefaultsStore::dictionary, key);
}
std::optional<QByteArray> UserDefaultsProxy::readData(const QString &key) const {
    return read(standardStore(), &DefaultsStore::data, key);
}
qint64 UserDefaultsProxy::readInteger(const QString &key) const {
    return read(standardStore(), &DefaultsStore::integer, key);
}
float UserDefaultsProxy::readFloat(const QString &key) const {
    return static_cast<float>(read(standardStore(), &DefaultsStore::real, key));
}
double UserDefaultsProxy::readDouble(const QString &key) const {
    return read(standardStore(), &DefaultsStore::real, key);
}
bool UserDefaultsProxy::readBool(const QString &key) const {
    return read(standardStore(), &DefaultsStore::boolean, key);
}
std::optional<QUrl> UserDefaultsProxy::readURL(const QString &key) const {
    return read(standardStore(), &DefaultsStore::url, key);
}

void UserDefaultsProxy::setObjectForGroupKey(const PlistValue &value, const QString &key) {
    write(m_groupDefaults, key, value);
}
PlistValue UserDefaultsProxy::objectForGroupKey(const QString &key) const {
    return read(m_groupDefaults, &DefaultsStore::value, key);
}
void UserDefaultsProxy::removeObjectForGroupKey(const QString &key) {
    write(m_groupDefaults, key, PlistValue());
}
std::optional<QString> UserDefaultsProxy::stringForGroupKey(const QString &key) const {
    return read(m_groupDefaults, &DefaultsStore::string, key);
}
std::optional<PlistValue::Array> UserDefaultsProxy::arrayForGroupKey(const QString &key) const {
    return read(m_groupDefaults, &DefaultsStore::array, key);
}
std::optional<PlistValue::Dictionary> UserDefaultsProxy::dictionaryForGroupKey(const QString &key) const {
    return read(m_groupDefaults, &DefaultsStore::dictionary, key);
}
std::optional<QByteArray> UserDefaultsProxy::dataForGroupKey(const QString &key) const {
    return read(m_groupDefaults, &DefaultsStore::data, key);
}
void UserDefaultsProxy::setIntegerForGroupKey(qint64 value, const QString &key) {
    write(m_groupDefaults, key, PlistValue(value));
}
qint64 UserDefaultsProxy::integerForGroupKey(const QString &key) const {
    return read(m_groupDefaults, &DefaultsStore::integer, key);
}
void UserDefaultsProxy::setFloatForGroupKey(float value, const QString &key) {
    write(m_groupDefaults, key, PlistValue(static_cast<double>(value)));
}
float UserDefaultsProxy::floatForGroupKey(const QString &key) const {
    return static_cast<float>(read(m_groupDefaults, &DefaultsStore::real, key));
}
void UserDefaultsProxy::setDoubleForGroupKey(double value, const QString &key) {
    write(m_groupDefaults, key, PlistValue(value));
}
double UserDefaultsProxy::doubleForGroupKey(const QString &key) const {
    return read(m_groupDefaults, &DefaultsStore::real, key);
}
void UserDefaultsProxy::setBoolForGroupKey(bool value, const QString &key) {
    write(m_groupDefaults, key, PlistValue(value));
}
bool UserDefaultsProxy::boolForGroupKey(const QString &key) const {
    return read(m_groupDefaults, &DefaultsStore::boolean, key);
}
void UserDefaultsProxy::setURLForGroupKey(const std::optional<QUrl> &url, const QString &key) {
    writeUrl(m_groupDefaults, key, url);
}
std::optional<QUrl> UserDefaultsProxy::readURLForGroupKey(const QString &key) const {
    return read(m_groupDefaults, &DefaultsStore::url, key);
}
void UserDefaultsProxy::setObjectsWithGroupKeys(const PlistValue::Dictionary &values) {
    writeSeveral(m_groupDefaults, values);
}

void UserDefaultsProxy::setObjectForGroup(const PlistValue &value, const QString &group, const QString &key) {
    write(named(group), key, value);
}
PlistValue UserDefaultsProxy::objectForGroup(const QString &group, const QString &key) const {
    return read(named(group), &DefaultsStore::value, key);
}
void UserDefaultsProxy::removeObjectForGroup(const QString &group, const QString &key) {
    write(named(group), key, PlistValue());
}
std::optional<QString> UserDefaultsProxy::stringForGroup(const QString &group, const QString &key) const {
    return read(named(group), &DefaultsStore::string, key);
}
std::optional<PlistValue::Array> UserDefaultsProxy::arrayForGroup(const QString &group,
                                                                  const QString &key) const {
    return read(named(group), &DefaultsStore::array, key);
}
std::optional<PlistValue::Dictionary> UserDefaultsProxy::dictionaryForGroup(const QString &group,
                                                                            const QString &key) const {
    return read(named(group), &DefaultsStore::dictionary, key);
}
std::optional<QByteArray> UserDefaultsProxy::dataForGroup(const QString &group, const QString &key) const {
    return read(named(group), &DefaultsStore::data, key);
}
void UserDefaultsProxy::setIntegerForGroup(qint64 value, const QString &group, const QString &key) {
    write(named(group), key, PlistValue(value));
}
qint64 UserDefaultsProxy::integerForGroup(const QString &group, const QString &key) const {
    return read(named(group), &DefaultsStore::integer, key);
}
void UserDefaultsProxy::setFloatForGroup(float value, const QString &group, const QString &key) {
    write(named(group), key, PlistValue(static_cast<double>(value)));
}
float UserDefaultsProxy::floatForGroup(const QString &group, const QString &key) const {
    return static_cast<float>(read(named(group), &DefaultsStore::real, key));
}
void UserDefaultsProxy::setDoubleForGroup(double value, const QString &group, const QString &key) {
    write(named(group), key, PlistValue(value));
}
double UserDefaultsProxy::doubleForGroup(const QString &group, const QString &key) const {
    return read(named(group), &DefaultsStore::real, key);
}
void UserDefaultsProxy::setBoolForGroup(bool value, const QString &group, const QString &key) {
    write(named(group), key, PlistValue(value));
}
bool UserDefaultsProxy::boolForGroup(const QString &group, const QString &key) const {
    return read(named(group), &DefaultsStore::boolean, key);
}
void UserDefaultsProxy::setURLForGroup(const std::optional<QUrl> &url, const QString &group,
                                       const QString &key) {
    writeUrl(named(group), key, url);
}
std::optional<QUrl> UserDefaultsProxy::readURLForGroup(const QString &group, const QString &key) const {
    return read(named(group), &DefaultsStore::url, key);
}
void UserDefaultsProxy::setObjectsInGroup(const QString &group, const PlistValue::Dictionary &values) {
    writeSeveral(named(group), values);
}

void UserDefaultsProxy::setGroupName(const QString &name) {
    if (name.isEmpty()) {
        return;
    }
    m_groupDefaults = DefaultsStore::suite(name);
    if (m_groupDefaults) {
        m_groupDefaultsDict.insert(name, m_groupDefaults);
    } else {
        m_groupDefaultsDict.remove(name);
    }
}

UserDefaultsProxy::Store UserDefaultsProxy::addGroup(const QString &name) {
    if (name.isEmpty()) {
        return nullptr;
    }
    if (Store existing = named(name)) {
        return existing;
    }
    Store store = DefaultsStore::suite(name);
    if (store) {
        m_groupDefaultsDict.insert(name, store);
    } else {
        m_groupDefaultsDict.remove(name);
    }
    return store;
}

void UserDefaultsProxy::removeGroup(const QString &name) {
    const Store removed = m_groupDefaultsDict.take(name);
    if (removed && removed == m_groupDefaults) {
        m_groupDefaults.reset();
    }
}

UserDefaultsProxy::Store UserDefaultsProxy::registeredGroup(const QString &name) const {
    return named(name);
}

} // namespace velmora
