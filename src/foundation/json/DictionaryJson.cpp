#include "foundation/json/DictionaryJson.h"

#include "foundation/json/DictionaryGetters.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringEncoder>

#include <cmath>

namespace velmora::ext {

namespace {

const QString kDomain = QStringLiteral("Json Error");

QVariant unwrap(const QVariant &value) {
    if (value.metaType().id() == QMetaType::QVariant) {
        return unwrap(*static_cast<const QVariant *>(value.constData()));
    }
    return value;
}

bool isNull(const QVariant &value) {
    return value.metaType().id() == QMetaType::Nullptr;
}

std::optional<QVariantMap> asMap(const QVariant &value) {
    QVariantMap wrapper{{QString(), value}};
    return dict(wrapper, QString());
}

QVariantList filterList(const QVariantList &items) {
    QVariantList result;
    for (const QVariant &raw : items) {
        const QVariant item = unwrap(raw);
        if (!item.isValid() || isNull(item)) {
            continue;
        }
        if (const auto map = asMap(item)) {
            result << filterNilValues(*map);
        } else if (const auto list = detail::list(item)) {
            result << QVariant(filterList(*list)); // one element, not the items spliced in
        } else {
            result << item;
        }
    }
    return result;
}

void fail(JsonError *error, qint64 code, const QString &description) {
    if (error != nullptr) {
        *error = {kDomain, code, description};
    }
}

// The JSON value of an already JSON-ready variant; absent for anything JSON cannot hold.
std::optional<QJsonValue> jsonValue(const QVariant &raw) {
    const QVariant value = unwrap(raw);
    const int id = value.metaType().id();
    if (id == QMetaType::Nullptr) {
        return QJsonValue(QJsonValue::Null);
    }
    if (id == QMetaType::QString) {
        return QJsonValue(value.toString());
    }
    if (id == QMetaType::Bool) {
        return QJsonValue(value.toBool());
    }
    if (velmora::detail::isNumber(value)) {
        if (id == QMetaType::Double || id == QMetaType::Float) {
            const double number = value.toDouble();
            return std::isfinite(number) ? std::optional<QJsonValue>(QJsonValue(number)) : std::nullopt;
        }
        if (const auto number = detail::signedNumber(value, std::numeric_limits<qint64>::min(),
                                                     std::numeric_limits<qint64>::max())) {
            return QJsonValue(*number);
        }
        return QJsonValue(value.toDouble()); // an unsigned value beyond qint64
    }
    if (const auto map = asMap(value)) {
        QJsonObject object;
        for (auto it = map->cbegin(); it != map->cend(); ++it) {
            const auto member = jsonValue(it.value());
            if (!member) {
                return std::nullopt;
            }
            object.insert(it.key(), *member);
        }
        return object;
    }
    if (const auto list = detail::list(value)) {
        QJsonArray array;
        for (const QVariant &item : *list) {
            const auto element = jsonValue(item);
            if (!element) {
                return std::nullopt;
            }
            array.append(*element);
        }
        return array;
    }
    return std::nullopt;
}

// Empty optionals become null in the map and in its lists (not in lists within lists, taken as they are).
QVariantMap jsonReady(const QVariantMap &dictionary) {
    QVariantMap ready;
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it) {
        const QVariant value = unwrap(it.value());
        if (!value.isValid()) {
            ready.insert(it.key(), QVariant::fromValue(nullptr));
        } else if (const auto map = asMap(value)) {
            ready.insert(it.key(), jsonReady(*map));
        } else if (const auto list = detail::list(value)) {
            QVariantList items;
            for (const QVariant &raw : *list) {
                const QVariant item = unwrap(raw);
                if (!item.isValid()) {
                    items << QVariant::fromValue(nullptr);
                } else if (const auto inner = asMap(item)) {
                    items << jsonReady(*inner);
                } else {
                    items << item;
                }
            }
            ready.insert(it.key(), items);
        } else {
            ready.insert(it.key(), value);
        }
    }
    return ready;
}

} // namespace

QVariantMap filterNilValues(const QVariantMap &dictionary) {
    QVariantMap result;
    for (auto it = dictionary.cbegin(); it != dictionary.cend(); ++it) {
        const QVariant value = unwrap(it.value());
        if (!value.isValid() || isNull(value)) {
            continue;
        }
        if (const auto map = asMap(value)) {
            result.insert(it.key(), filterNilValues(*map));
        } else if (const auto list = detail::list(value)) {
            result.insert(it.key(), filterList(*list));
        } else {
            result.insert(it.key(), value);
        }
    }
    return result;
}

std::optional<QString> toJsonString(const QVariantMap &dictionary, bool pretty, bool sorted,
                                    JsonError *error) {
    Q_UNUSED(sorted) // the writer always puts keys in ascending order
    const auto object = jsonValue(jsonReady(dictionary));
    if (!object) {
        fail(error, -1, QStringLiteral("Dictionary contains non-JSON objects"));
        return std::nullopt;
    }
    if (object->toObject().isEmpty()) {
        return QStringLiteral("{}"); // Qt's pretty form would break an empty object over two lines
    }
    const QByteArray bytes =
        QJsonDocument(object->toObject()).toJson(pretty ? QJsonDocument::Indented : QJsonDocument::Compact);
    QString text = QString::fromUtf8(bytes);
    if (pretty && text.endsWith(QLatin1Char('\n'))) {
        text.chop(1);
    }
    return text;
}

std::optional<QVariantMap> toJsonDict(const QString &text, JsonError *error) {
    QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) {
        fail(error, -2, QStringLiteral("Invalid UTF-8 string"));
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        if (error != nullptr) {
            *error = {QStringLiteral("QJsonParseError"), qint64(parseError.error), parseError.errorString()};
        }
        return std::nullopt;
    }
    if (!document.isObject()) {
        fail(error, -3, QStringLiteral("JSON is not a dictionary"));
        return std::nullopt;
    }
    return document.object().toVariantMap();
}

} // namespace velmora::ext
