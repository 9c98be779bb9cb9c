#include "foundation/bundle/AppCatalogueFile.h"

#include "foundation/bundle/AppBundle.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

static void initCatalogueResources() {
    Q_INIT_RESOURCE(BundleData);
}

namespace velmora::AppCatalogueFile {

namespace {

std::optional<QStringList> idList(const QJsonValue &value) {
    if (!value.isArray()) {
        return std::nullopt;
    }
    QStringList ids;
    for (const auto &id : value.toArray()) {
        if (id.isString() && !id.toString().isEmpty()) {
            ids << id.toString();
        }
    }
    return ids;
}

} // namespace

QString path() {
    initCatalogueResources();
    return ext::BundlePath(QStringLiteral("apps.json")).value_or(QStringLiteral(":/apps.json"));
}

std::optional<QList<AppCatalogueEntry>> parse(const QByteArray &bytes, QString *why) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonValue apps = document.object().value(QLatin1String("apps"));
    if (error.error != QJsonParseError::NoError || !apps.isArray()) {
        if (why != nullptr) {
            *why = QStringLiteral("not a JSON object with a list under \"apps\"");
        }
        return std::nullopt;
    }
    QList<AppCatalogueEntry> entries;
    for (const auto &row : apps.toArray()) {
        const QJsonObject o = row.toObject();
        AppCatalogueEntry entry{
            o.value(QLatin1String("key")).toString(),         o.value(QLatin1String("name")).toString(),
            o.value(QLatin1String("description")).toString(), o.value(QLatin1String("link")).toString(),
            o.value(QLatin1String("icon")).toString(),        o.value(QLatin1String("id")).toString(),
            idList(o.value(QLatin1String("freeIds"))),        idList(o.value(QLatin1String("paidIds")))};
        if (entry.key.isEmpty() || entry.bundleId.isEmpty()) {
            continue;
        }
        if (entry.name.isEmpty()) {
            entry.name = entry.key;
        }
        entries << entry;
    }
    return entries;
}

QList<AppCatalogueEntry> entries() {
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return parse(file.read(1 << 20)).value_or(QList<AppCatalogueEntry>());
}

} // namespace velmora::AppCatalogueFile
