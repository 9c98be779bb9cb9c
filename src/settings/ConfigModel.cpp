#include "settings/ConfigModel.h"

#include "foundation/defaults/KXCUserDefaults.h"
#include "platform/archive/ArchiveObject.h"
#include "platform/archive/ArchiveReader.h"
#include "platform/archive/KeyedArchiver.h"
#include "platform/input/ModifierFlags.h"
#include "platform/input/VirtualKey.h"

namespace velmora {

namespace {

constexpr quint64 kControl = ModifierFlag::Control;
constexpr qint64 kKeyCodeS = VirtualKey::S;

} // namespace

ConfigModel ConfigModel::defaultConfig() {
    ConfigModel config;
    config.showStatusItem = true;
    config.shortcutAutoHidden = true;
    config.shortcutFollow = true;
    config.shortcutHotKey = HotkeyModel::hotkeyWithKeyCode(kKeyCodeS, kControl, QStringLiteral("s"));
    config.numberFlags = kControl;
    return config;
}

QByteArray ConfigModel::archive() const {
    ArchiveObject object(QStringLiteral("ConfigModel"));
    object.encodeNumber(QStringLiteral("autoBoot"), PlistValue(autoBoot));
    object.encodeNumber(QStringLiteral("showStatusItem"), PlistValue(showStatusItem));
    object.encodeNumber(QStringLiteral("languageType"), PlistValue(languageType));
    object.encodeNumber(QStringLiteral("shortcutAutoHidden"), PlistValue(shortcutAutoHidden));
    object.encodeNumber(QStringLiteral("shortcutFollow"), PlistValue(shortcutFollow));
    object.encodeNumber(QStringLiteral("segmentClickToChange"), PlistValue(segmentClickToChange));
    object.encodeNumber(QStringLiteral("autoCloud"), PlistValue(autoCloud));
    if (shortcutHotKey) {
        object.encodeObject(QStringLiteral("shortcutHotKey"), ArchiveValue(shortcutHotKey->archiveObject()));
    }
    object.encodeNumber(QStringLiteral("shortcutDoubleFlags"), PlistValue(shortcutDoubleFlags));
    object.encodeNumber(QStringLiteral("shortcutFnHotkey"), PlistValue(shortcutFnHotkey));
    object.encodeNumber(QStringLiteral("numberFlags"), PlistValue(numberFlags));
    return KeyedArchiver::archive(ArchiveValue(object));
}

std::optional<ConfigModel> ConfigModel::fromArchive(const QByteArray &bytes, QString *why) {
    const std::optional<ArchiveReader> in = ArchiveReader::open(bytes, QStringLiteral("ConfigModel"), why);
    if (!in) {
        return std::nullopt;
    }
    ConfigModel config;
    config.autoBoot = in->decodeBool(QStringLiteral("autoBoot")).value_or(false);
    config.showStatusItem = in->decodeBool(QStringLiteral("showStatusItem")).value_or(false);
    config.languageType = in->decodeInteger(QStringLiteral("languageType")).value_or(0);
    config.shortcutAutoHidden = in->decodeBool(QStringLiteral("shortcutAutoHidden")).value_or(false);
    config.shortcutFollow = in->decodeBool(QStringLiteral("shortcutFollow")).value_or(false);
    config.segmentClickToChange = in->decodeBool(QStringLiteral("segmentClickToChange")).value_or(false);
    config.autoCloud = in->decodeBool(QStringLiteral("autoCloud")).value_or(false);
    if (const std::optional<ArchiveReader> hotKey =
            in->decodeObject(QStringLiteral("shortcutHotKey"), QStringLiteral("HotkeyModel"))) {
        config.shortcutHotKey = HotkeyModel::decode(*hotKey);
    }
    config.shortcutDoubleFlags = in->decodeUnsigned(QStringLiteral("shortcutDoubleFlags")).value_or(0);
    config.shortcutFnHotkey = in->decodeInteger(QStringLiteral("shortcutFnHotkey")).value_or(0);
    config.numberFlags = in->decodeUnsigned(QStringLiteral("numberFlags")).value_or(0);
    if (!in->ok()) {
        if (why) {
            *why = in->why();
        }
        return std::nullopt;
    }
    return config;
}

std::optional<ConfigModel> ConfigModel::stored(QString *why) {
    const std::optional<QByteArray> bytes = KXCUserDefaults::share().dataForKey(kDefaultsKey);
    if (!bytes) {
        if (why) {
            *why = QStringLiteral("no settings are stored");
        }
        return std::nullopt;
    }
    return fromArchive(*bytes, why);
}

void ConfigModel::store() const {
    KXCUserDefaults::share().setObject(PlistValue(archive()), kDefaultsKey);
}

} // namespace velmora
