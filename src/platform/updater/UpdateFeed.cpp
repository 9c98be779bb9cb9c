#include "platform/updater/UpdateFeed.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace velmora {

namespace {

void say(QString *why, const QString &text) {
    if (why != nullptr) {
        *why = text;
    }
}

} // namespace

std::optional<QList<quint32>> UpdateFeed::versionNumbers(const QString &version) {
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9}){0,3}$"));
    if (!pattern.match(version).hasMatch()) {
        return std::nullopt;
    }
    QList<quint32> numbers;
    for (const QString &part : version.split(QLatin1Char('.'))) {
        numbers << part.toUInt();
    }
    return numbers;
}

bool UpdateFeed::isNewer(const QString &candidate, const QString &running) {
    const std::optional<QList<quint32>> a = versionNumbers(candidate);
    const std::optional<QList<quint32>> b = versionNumbers(running);
    if (!a || !b) {
        return false;
    }
    for (qsizetype i = 0; i < std::max(a->size(), b->size()); ++i) {
        const quint32 x = i < a->size() ? a->at(i) : 0;
        const quint32 y = i < b->size() ? b->at(i) : 0;
        if (x != y) {
            return x > y;
        }
    }
    return false;
}

bool UpdateFeed::isWebAddress(const QUrl &url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http")) &&
           !url.host().isEmpty();
}

std::optional<UpdateFeed> UpdateFeed::parse(const QByteArray &bytes, QString *why) {
    if (bytes.size() > kMaximumSize) {
        say(why, QStringLiteral("the feed is larger than %1 bytes").arg(kMaximumSize));
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        say(why, QStringLiteral("the feed is not a JSON object"));
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    const QJsonValue version = object.value(QLatin1String("version"));
    if (!version.isString() || !versionNumbers(version.toString())) {
        say(why, QStringLiteral("\"version\" is not a version such as 1.2.0"));
        return std::nullopt;
    }
    const QJsonValue download = object.value(QLatin1String("download"));
    const QUrl page(download.toString(), QUrl::StrictMode);
    if (!download.isString() || !isWebAddress(page)) {
        say(why, QStringLiteral("\"download\" is not a web address"));
        return std::nullopt;
    }
    const QJsonValue notes = object.value(QLatin1String("notes"));
    if (!notes.isUndefined() && !notes.isNull() && !notes.isString()) {
        say(why, QStringLiteral("\"notes\" is not text"));
        return std::nullopt;
    }
    return UpdateFeed{version.toString(), page, notes.toString()};
}

} // namespace velmora
