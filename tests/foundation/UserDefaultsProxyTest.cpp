// The two defaults wrappers: what they share is tested on both, then what sets them apart.
#include "foundation/defaults/KXCUserDefaults.h"
#include "foundation/defaults/KXUserDefaults.h"
#include "platform/core/Folders.h"

#include <QFile>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The standard-family reads have other names in the two wrappers.
bool readBool(const KXCUserDefaults &d, const QString &key) {
    return d.boolForKey(key);
}
bool readBool(const KXUserDefaults &d, const QString &key) {
    return d.boolValue(key);
}
float readFloat(const KXCUserDefaults &d, const QString &key) {
    return d.floatForKey(key);
}
float readFloat(const KXUserDefaults &d, const QString &key) {
    return d.floatValue(key);
}
qint64 readInteger(const KXCUserDefaults &d, const QString &key) {
    return d.integerForKey(key);
}
qint64 readInteger(const KXUserDefaults &d, const QString &key) {
    return d.integer(key);
}
std::optional<QByteArray> readData(const KXCUserDefaults &d, const QString &key) {
    return d.dataForKey(key);
}
std::optional<QByteArray> readData(const KXUserDefaults &d, const QString &key) {
    return d.data(key);
}
UserDefaultsProxy::Store add(KXCUserDefaults &d, const QString &name) {
    return d.addGroupWithName(name);
}
UserDefaultsProxy::Store add(KXUserDefaults &d, const QString &name) {
    return d.addGroup(name);
}
UserDefaultsProxy::Store registered(const KXCUserDefaults &d, const QString &name) {
    return d.getGroupDefaultsWithName(name);
}
UserDefaultsProxy::Store registered(const KXUserDefaults &d, const QString &name) {
    return d.groupDefaultsWithName(name);
}
void removeSuite(KXCUserDefaults &d, const QString &name) {
    d.removeGroupWithName(name);
}
void removeSuite(KXUserDefaults &d, const QString &name) {
    d.removeGroup(name);
}

// What a fresh look at the file says: proves that a write was synchronized.
DefaultsStore onDisk(const QString &fileName) {
    return DefaultsStore(Folders::config() + QLatin1Char('/') + fileName);
}

template <typename Wrapper> class UserDefaultsWrappers : public ::testing::Test {
protected:
    // Keys and suites of their own for each wrapper, as both share the process's stores.
    QString name(const char *base) const {
        return QLatin1String(base) +
               (std::is_same_v<Wrapper, KXCUserDefaults> ? QStringLiteral("-kit")
                                                         : QStringLiteral("-foundation"));
    }
    Wrapper defaults;
};

using Wrappers = ::testing::Types<KXCUserDefaults, KXUserDefaults>;
TYPED_TEST_SUITE(UserDefaultsWrappers, Wrappers);

TYPED_TEST(UserDefaultsWrappers, StandardWritesAreSynchronizedAtOnce) {
    auto &d = this->defaults;
    const QString flag = this->name("flag");
    const QString half = this->name("half");
    const QString blob = this->name("blob");
    d.setBool(true, flag);
    d.setFloat(1.5F, half);
    d.setObject(PlistValue(QByteArray("x")), blob);
    EXPECT_TRUE(onDisk(QStringLiteral("defaults.plist")).boolean(flag));
    EXPECT_TRUE(readBool(d, flag));
    EXPECT_EQ(readFloat(d, half), 1.5F);
    d.setObject(PlistValue(), blob); // none removes the key
    EXPECT_FALSE(readData(d, blob).has_value());
    EXPECT_FALSE(onDisk(QStringLiteral("defaults.plist")).value(blob).isValid());
    EXPECT_EQ(readInteger(d, this->name("missing")), 0);
    EXPECT_FALSE(readBool(d, this->name("missing")));

    d.setObjectsWithKeys({{this->name("a"), PlistValue(1)},
                          {this->name("b"), PlistValue(2)},
                          {this->name("c"), PlistValue(3)}});
    const DefaultsStore disk = onDisk(QStringLiteral("defaults.plist"));
    EXPECT_EQ(disk.integer(this->name("a")) + disk.integer(this->name("b")) + disk.integer(this->name("c")),
              6);
}

TYPED_TEST(UserDefaultsWrappers, GroupFamilyNeedsACurrentSuite) {
    auto &d = this->defaults;
    const QString key = this->name("groupKey");
    d.setBoolForGroupKey(true, key);
    EXPECT_FALSE(d.boolForGroupKey(key));
    EXPECT_FALSE(readBool(d, key));

    const QString suite = this->name("suite");
    d.setGroupName(suite);
    ASSERT_TRUE(d.groupDefaults());
    d.setBoolForGroupKey(true, key);
    d.setGroupName(QString()); // keeps the current suite
    EXPECT_TRUE(d.boolForGroupKey(key));
    EXPECT_TRUE(onDisk(suite + QStringLiteral(".plist")).boolean(key));
    EXPECT_TRUE(d.boolForGroup(suite, key)); // registered under its name too
    EXPECT_EQ(registered(d, suite), d.groupDefaults());

    removeSuite(d, suite);
    EXPECT_FALSE(d.groupDefaults());
    EXPECT_FALSE(d.boolForGroupKey(key));
    EXPECT_FALSE(d.objectForGroupKey(key).isValid());
    EXPECT_FALSE(d.boolForGroup(suite, key));
}

TYPED_TEST(UserDefaultsWrappers, NamedSuitesAreNeverMadeByTheirFamily) {
    auto &d = this->defaults;
    const QString never = this->name("never");
    d.setBoolForGroup(true, never, QStringLiteral("k"));
    EXPECT_FALSE(d.boolForGroup(never, QStringLiteral("k")));
    EXPECT_FALSE(QFile::exists(Folders::config() + QLatin1Char('/') + never + QStringLiteral(".plist")));

    EXPECT_FALSE(add(d, QString()));
    EXPECT_TRUE(d.groupDefaultsDict().isEmpty());
    const auto store = add(d, never);
    ASSERT_TRUE(store);
    EXPECT_EQ(add(d, never), store);
    EXPECT_FALSE(d.groupDefaults()); // adding does not make it current
    d.setIntegerForGroup(9, never, QStringLiteral("k"));
    EXPECT_EQ(d.integerForGroup(never, QStringLiteral("k")), 9);

    // The bundle identifier names the standard file, never a suite.
    d.setGroupName(QStringLiteral("app.velmora.Velmora"));
    EXPECT_FALSE(d.groupDefaults());
    EXPECT_FALSE(d.groupDefaultsDict().contains(QStringLiteral("app.velmora.Velmora")));
}

TEST(UserDefaultsWrappers, BothNamesUseOneEngine) {
    KXCUserDefaults::share().setInteger(5, QStringLiteral("sharedCount"));
    EXPECT_EQ(KXUserDefaults::shared().integer(QStringLiteral("sharedCount")), 5);
    EXPECT_EQ(KXCUserDefaults::share().userDefaults(), DefaultsStore::standard());
    EXPECT_EQ(KXUserDefaults::shared().userDefaults(), DefaultsStore::standard());

    KXCUserDefaults::share().setGroupName(QStringLiteral("together"));
    KXUserDefaults::shared().setGroupName(QStringLiteral("together"));
    KXCUserDefaults::share().setObjectsWithGroup(QStringLiteral("together"),
                                                 {{QStringLiteral("x"), PlistValue(1)}});
    KXUserDefaults::shared().setObjectsWithKeys({{QStringLiteral("y"), PlistValue(2)}},
                                                QStringLiteral("together"));
    EXPECT_EQ(KXUserDefaults::shared().integerForGroupKey(QStringLiteral("x")), 1);
    EXPECT_EQ(KXCUserDefaults::share().integerForGroupKey(QStringLiteral("y")), 2);
}

TEST(UserDefaultsWrappers, TheStandardTargetIsReplaceable) {
    // The kit's proxy keeps the store it was given; the foundation wrapper asks userDefaults() every time.
    const auto other = DefaultsStore::suite(QStringLiteral("elsewhere"));
    KXCUserDefaults kit;
    kit.setUserDefaults(other);
    kit.setBool(true, QStringLiteral("redirected"));
    EXPECT_TRUE(other->boolean(QStringLiteral("redirected")));

    struct Redirected : KXUserDefaults {
        Store userDefaults() const override { return DefaultsStore::suite(QStringLiteral("elsewhere")); }
    } foundation;
    foundation.setInteger(3, QStringLiteral("viaOverride"));
    EXPECT_EQ(other->integer(QStringLiteral("viaOverride")), 3);
    EXPECT_FALSE(DefaultsStore::standard()->value(QStringLiteral("viaOverride")).isValid());
}

} // namespace
} // namespace velmora
