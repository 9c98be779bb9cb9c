#include "account/login/PhoneRegion.h"

#include "foundation/defaults/KXUserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace velmora {

namespace {

const QString kGlobe = QString::fromUtf8("\U0001F310");

QJsonObject toObject(const PhoneRegion &region) {
    return {{QStringLiteral("region"), region.region},
            {QStringLiteral("code"), region.code},
            {QStringLiteral("name"), region.name},
            {QStringLiteral("country"), region.country}};
}

std::optional<PhoneRegion> fromObject(const QJsonValue &value) {
    if (!value.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    const QJsonValue region = object.value(QStringLiteral("region"));
    const QJsonValue code = object.value(QStringLiteral("code"));
    const QJsonValue name = object.value(QStringLiteral("name"));
    const QJsonValue country = object.value(QStringLiteral("country"));
    if (!region.isString() || !code.isString() || !name.isString() || !country.isString()) {
        return std::nullopt;
    }
    return PhoneRegion{region.toString(), code.toString(), name.toString(), country.toString()};
}

/// The regional indicator symbols of two or more letters A to Z; empty for any other text.
QString indicatorsOf(const QString &upper) {
    QString flag;
    for (const QChar c : upper) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z')) {
            return {};
        }
        const char32_t symbol = c.unicode() + 127397;
        flag += QString::fromUcs4(&symbol, 1);
    }
    return flag;
}

} // namespace

const PhoneRegion &PhoneRegion::defaultRegion() {
    static const PhoneRegion region;
    return region;
}

QByteArray PhoneRegion::toJson() const {
    return QJsonDocument(toObject(*this)).toJson(QJsonDocument::Compact);
}

QByteArray PhoneRegion::toJson(const QList<PhoneRegion> &regions) {
    QJsonArray array;
    for (const PhoneRegion &region : regions) {
        array.append(toObject(region));
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

std::optional<PhoneRegion> PhoneRegion::fromJson(const QByteArray &json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    return fromObject(document.object());
}

std::optional<QList<PhoneRegion>> PhoneRegion::listFromJson(const QByteArray &json) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        return std::nullopt;
    }
    QList<PhoneRegion> regions;
    const QJsonArray array = document.array();
    for (const auto &value : array) {
        const auto region = fromObject(value);
        if (!region) {
            return std::nullopt;
        }
        regions.append(*region);
    }
    return regions;
}

std::optional<PhoneRegion> PhoneRegion::stored() {
    const auto data = KXUserDefaults::shared().data(kStoredKey);
    return data ? fromJson(*data) : std::nullopt;
}

void PhoneRegion::store(const PhoneRegion &region) {
    KXUserDefaults::shared().setObject(PlistValue(region.toJson()), kStoredKey);
}

const QHash<QString, QString> &regionFlags() {
    static const QHash<QString, QString> flags = [] {
        QHash<QString, QString> made;
        for (int t = 1; t <= int(QLocale::LastTerritory); ++t) {
            const QString code = QLocale::territoryToCode(QLocale::Territory(t)).toUpper();
            const QString flag = indicatorsOf(code);
            if (!code.isEmpty() && !flag.isEmpty()) {
                made.insert(code, flag);
            }
        }
        made.insert(QStringLiteral("TW"), indicatorsOf(QStringLiteral("CN")));
        if (made.contains(QStringLiteral("GB"))) {
            made.insert(QStringLiteral("UK"), made.value(QStringLiteral("GB")));
        } else {
            made.remove(QStringLiteral("UK"));
        }
        made.insert(QStringLiteral("XK"), indicatorsOf(QStringLiteral("XK")));
        return made;
    }();
    return flags;
}

QString flagOf(const QString &region) {
    return regionFlags().value(region, kGlobe);
}

} // namespace velmora
