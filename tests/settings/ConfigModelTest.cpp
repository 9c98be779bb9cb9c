#include "settings/ConfigModel.h"

#include "foundation/defaults/KXCUserDefaults.h"
#include "platform/archive/ArchiveObject.h"
#include "platform/archive/KeyedArchiver.h"
#include "platform/archive/PropertyList.h"
#include "platform/defaults/DefaultsStore.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr quint64 kShift = 0x20000;
constexpr quint64 kControl = 0x40000;
constexpr quint64 kCapsLock = 0x10000;

TEST(ConfigModel, TheDefaultsSurviveTheArchive) {
    const ConfigModel defaults = ConfigModel::defaultConfig();
    EXPECT_FALSE(defaults.autoBoot);
    EXPECT_TRUE(defaults.showStatusItem);
    EXPECT_EQ(defaults.languageType, 0);
    EXPECT_TRUE(defaults.shortcutAutoHidden);
    EXPECT_TRUE(defaults.shortcutFollow);
    EXPECT_FALSE(defaults.segmentClickToChange);
    EXPECT_FALSE(defaults.autoCloud);
    ASSERT_TRUE(defaults.shortcutHotKey.has_value());
    EXPECT_EQ(*defaults.shortcutHotKey, HotkeyModel::hotkeyWithKeyCode(1, kControl, QStringLiteral("s")));
    EXPECT_EQ(defaults.shortcutDoubleFlags, 0u);
    EXPECT_EQ(defaults.shortcutFnHotkey, 0);
    EXPECT_EQ(defaults.numberFlags, kControl);

    QString why;
    EXPECT_EQ(ConfigModel::fromArchive(defaults.archive(), &why), defaults) << why.toStdString();

    ConfigModel changed = defaults;
    changed.autoBoot = true;
    changed.languageType = 8;
    changed.shortcutHotKey = std::nullopt;
    changed.shortcutDoubleFlags = 0x100000;
    changed.shortcutFnHotkey = 109;
    changed.numberFlags = 0;
    EXPECT_EQ(ConfigModel::fromArchive(changed.archive()), changed);
}

TEST(ConfigModel, IsStoredWholeUnderConfig) {
    KXCUserDefaults::share().removeObjectForKey(QStringLiteral("config"));
    EXPECT_EQ(ConfigModel::stored(), std::nullopt);
    ConfigModel config = ConfigModel::defaultConfig();
    config.autoCloud = true;
    config.store();
    // Read from the file, not from memory.
    DefaultsStore file(DefaultsStore::standard()->path());
    EXPECT_EQ(ConfigModel::fromArchive(file.data(QStringLiteral("config")).value_or(QByteArray())), config);
    EXPECT_EQ(ConfigModel::stored(), config);

    KXCUserDefaults::share().setObject(PlistValue(QByteArray("not an archive")), QStringLiteral("config"));
    QString why;
    EXPECT_EQ(ConfigModel::stored(&why), std::nullopt);
    EXPECT_TRUE(why.startsWith(QStringLiteral("does not decode"))) << why.toStdString();
}

// Every field is an entry of its own name; numbers are objects of the archive, the hot key a nested record.
TEST(ConfigModel, EachFieldIsStoredUnderItsName) {
    const std::optional<PlistValue> tree = PropertyList::read(ConfigModel::defaultConfig().archive());
    ASSERT_TRUE(tree.has_value());
    const PlistValue::Array objects = tree->value(QStringLiteral("$objects")).toArray();
    const auto object = [&](const PlistValue &reference) { return objects.value(reference.toUid()); };
    const auto className = [&](const PlistValue &record) {
        return object(record.value(QStringLiteral("$class"))).value(QStringLiteral("$classname")).toString();
    };
    const PlistValue root = object(tree->value(QStringLiteral("$top")).value(QStringLiteral("root")));
    EXPECT_EQ(className(root), QStringLiteral("ConfigModel"));
    for (const char *field :
         {"autoBoot", "showStatusItem", "languageType", "shortcutAutoHidden", "shortcutFollow",
          "segmentClickToChange", "autoCloud", "shortcutDoubleFlags", "shortcutFnHotkey", "numberFlags"}) {
        EXPECT_TRUE(root.value(QLatin1String(field)).isUid()) << field;
    }
    EXPECT_EQ(object(root.value(QStringLiteral("showStatusItem"))), PlistValue(true));
    EXPECT_EQ(object(root.value(QStringLiteral("numberFlags"))).toInteger(), 0x40000);
    const PlistValue hotKey = object(root.value(QStringLiteral("shortcutHotKey")));
    EXPECT_EQ(className(hotKey), QStringLiteral("HotkeyModel"));
    EXPECT_EQ(object(hotKey.value(QStringLiteral("keyCode"))).toInteger(), 1);
    EXPECT_EQ(object(hotKey.value(QStringLiteral("keyString"))).toString(), QStringLiteral("s"));

    ConfigModel withoutHotKey;
    const std::optional<PlistValue> bare = PropertyList::read(withoutHotKey.archive());
    ASSERT_TRUE(bare.has_value());
    const PlistValue bareRoot =
        bare->value(QStringLiteral("$objects"))
            .toArray()
            .value(bare->value(QStringLiteral("$top")).value(QStringLiteral("root")).toUid());
    EXPECT_FALSE(bareRoot.contains(QStringLiteral("shortcutHotKey")));
}

TEST(ConfigModel, AMissingEntryLeavesItsFieldOff) {
    ArchiveObject partial(QStringLiteral("ConfigModel"));
    partial.encodeNumber(QStringLiteral("autoCloud"), PlistValue(true));
    partial.encodeNumber(QStringLiteral("languageType"), PlistValue(qint64{2}));
    const std::optional<ConfigModel> config =
        ConfigModel::fromArchive(KeyedArchiver::archive(ArchiveValue(partial)));
    ASSERT_TRUE(config.has_value());
    ConfigModel expected;
    expected.autoCloud = true;
    expected.languageType = 2;
    EXPECT_EQ(*config, expected);
    // Not at its default: a stored record without a hot key has none.
    EXPECT_FALSE(config->shortcutHotKey.has_value());
    EXPECT_FALSE(config->showStatusItem);
}

// Settings come back from backups: only a ConfigModel with entries of the right types decodes.
TEST(ConfigModel, OnlyTheExpectedClassWithTheRightTypesDecodes) {
    const auto archiveOf = [](const std::function<void(ArchiveObject &)> &fill,
                              const QString &className = QStringLiteral("ConfigModel")) {
        ArchiveObject object(className);
        fill(object);
        return KeyedArchiver::archive(ArchiveValue(object));
    };
    ArchiveObject wrongHotKey(QStringLiteral("NSObject"));
    wrongHotKey.encodeNumber(QStringLiteral("keyCode"), PlistValue(qint64{1}));
    ArchiveObject badKeyString = HotkeyModel::hotkeyWithKeyCode(1, kControl, std::nullopt).archiveObject();
    badKeyString.encodeNumber(QStringLiteral("keyString"), PlistValue(qint64{5}));

    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"another class", archiveOf([](ArchiveObject &) {}, QStringLiteral("HotkeyModel"))},
        {"a text for a flag", archiveOf([](ArchiveObject &o) {
             o.encodeObject(QStringLiteral("autoBoot"), ArchiveValue(QStringLiteral("yes")));
         })},
        {"a real for an integer", archiveOf([](ArchiveObject &o) {
             o.encodeNumber(QStringLiteral("languageType"), PlistValue(2.5));
         })},
        {"a negative flag word", archiveOf([](ArchiveObject &o) {
             o.encodeNumber(QStringLiteral("numberFlags"), PlistValue(qint64{-1}));
         })},
        {"a hot key of another class", archiveOf([&](ArchiveObject &o) {
             o.encodeObject(QStringLiteral("shortcutHotKey"), ArchiveValue(wrongHotKey));
         })},
        {"a hot key that is a text", archiveOf([](ArchiveObject &o) {
             o.encodeObject(QStringLiteral("shortcutHotKey"), ArchiveValue(QStringLiteral("Control-S")));
         })},
        {"a key string that is a number", archiveOf([&](ArchiveObject &o) {
             o.encodeObject(QStringLiteral("shortcutHotKey"), ArchiveValue(badKeyString));
         })},
        {"cut short", ConfigModel::defaultConfig().archive().chopped(9)},
        {"no archive", QByteArray("config")},
    };
    for (const auto &c : cases) {
        QString why;
        EXPECT_EQ(ConfigModel::fromArchive(c.bytes, &why), std::nullopt) << c.what;
        EXPECT_TRUE(why.startsWith(QStringLiteral("does not decode"))) << c.what << ": " << why.toStdString();
    }

    // Damage anywhere: never a crash, and what decodes is a record of the right shape.
    const QByteArray good = ConfigModel::defaultConfig().archive();
    QRandomGenerator random(7);
    for (int i = 0; i < 2000; ++i) {
        QByteArray damaged = good;
        damaged[random.bounded(damaged.size())] = static_cast<char>(random.bounded(256));
        (void)ConfigModel::fromArchive(damaged);
    }
}

TEST(HotkeyModel, ConvertsToAndFromTheShortcut) {
    EXPECT_EQ(HotkeyModel::hotkeyWithShortcut(std::nullopt), std::nullopt);
    const std::optional<HotkeyModel> f1 =
        HotkeyModel::hotkeyWithShortcut(KQSShortcut(122, kControl | kShift));
    ASSERT_TRUE(f1.has_value());
    EXPECT_EQ(*f1, HotkeyModel::hotkeyWithKeyCode(122, kControl | kShift, QStringLiteral("f1")));
    EXPECT_EQ(f1->toShortCut(), KQSShortcut(122, kControl | kShift));
    EXPECT_EQ(HotkeyModel::hotkeyWithShortcut(KQSShortcut(1, kControl)),
              HotkeyModel::hotkeyWithKeyCode(1, kControl, QStringLiteral("s")));
    // A stored word with Caps Lock still makes the plain shortcut.
    EXPECT_EQ(HotkeyModel::hotkeyWithKeyCode(1, kControl | kCapsLock, QStringLiteral("s")).toShortCut(),
              KQSShortcut(1, kControl));
}

TEST(HotkeyModel, NamesASingleModifier) {
    const struct {
        quint64 flags;
        const char *name;
    } cases[] = {
        {0x100000, "Command"},
        {0x20000, "Shift"},
        {0x40000, "Control"},
        {0x80000, "Option"},
        {0x40000 | 0x10000, "Control"}, // Caps Lock lies below the modifiers
        {0x40000 | 0x20000, ""},
        {0x40000 | 0x800000, ""}, // with Function
        {0, ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(HotkeyModel::hotkeyWithKeyCode(1, c.flags, std::nullopt).modifierFlagsString(),
                  QLatin1String(c.name))
            << c.flags;
    }
}

} // namespace
} // namespace velmora
