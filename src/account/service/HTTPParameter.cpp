#include "account/service/HTTPParameter.h"

#include "foundation/json/DictionaryJson.h"
#include "foundation/json/VariantKind.h"

#include <QUrl>

#include <cmath>
#include <limits>
#include <type_traits>

namespace velmora {
namespace {

std::optional<QVariantMap> mapOf(const QVariant &value) {
    switch (value.metaType().id()) {
    case QMetaType::QVariantMap:
        return value.toMap();
    case QMetaType::QVariantHash: {
        QVariantMap map;
        const QVariantHash hash = value.toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it) {
            map.insert(it.key(), it.value());
        }
        return map;
    }
    default:
        return std::nullopt;
    }
}

std::optional<QVariantList> listOf(const QVariant &value) {
    switch (value.metaType().id()) {
    case QMetaType::QVariantList:
        return value.toList();
    case QMetaType::QStringList: {
        QVariantList list;
        for (const QString &text : value.toStringList()) {
            list << text;
        }
        return list;
    }
    default:
        return std::nullopt;
    }
}

QByteArray escaped(const QString &text) {
    return QUrl::toPercentEncoding(text);
}

void appendPairs(QList<QByteArray> &pairs, const QString &key, const HTTPJSONValue &value) {
    std::visit(
        [&](const auto &held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, QString>) {
                pairs << escaped(key) + '=' + escaped(held);
            } else if constexpr (std::is_same_v<T, qint64>) {
                pairs << escaped(key) + '=' + QByteArray::number(held);
            } else if constexpr (std::is_same_v<T, double>) {
                pairs << escaped(key) + '=' + escaped(QString::number(held, 'g', 17));
            } else if constexpr (std::is_same_v<T, bool>) {
                pairs << escaped(key) + '=' + (held ? "1" : "0");
            } else if constexpr (std::is_same_v<T, std::shared_ptr<const HTTPJSONObject>>) {
                for (auto it = held->members.cbegin(); it != held->members.cend(); ++it) {
                    appendPairs(pairs, key + QLatin1Char('[') + it.key() + QLatin1Char(']'), it.value());
                }
            } else if constexpr (std::is_same_v<T, std::shared_ptr<const HTTPJSONArray>>) {
                for (const HTTPJSONValue &element : held->elements) {
                    appendPairs(pairs, key + QStringLiteral("[]"), element);
                }
            } else {
                pairs << escaped(key) + '=';
            }
        },
        value.storage());
}

} // namespace

std::optional<HTTPJSONValue> HTTPJSONValue::from(const QVariant &value) {
    const int id = value.metaType().id();
    if (id == QMetaType::QString) {
        return HTTPJSONValue(value.toString());
    }
    // A Boolean is a number to the variant, but JSON keeps it apart.
    const bool integer = id != QMetaType::Bool && detail::isNumber(value) && !detail::isFloatingNumber(value);
    if (integer) {
        if (detail::isUnsignedNumber(value) &&
            value.toULongLong() > quint64(std::numeric_limits<qint64>::max())) {
            return HTTPJSONValue(double(value.toULongLong()));
        }
        return HTTPJSONValue(value.toLongLong());
    }
    if (detail::isFloatingNumber(value)) {
        // JSON has no form for infinities and NaN.
        if (!std::isfinite(value.toDouble())) {
            return std::nullopt;
        }
        return HTTPJSONValue(value.toDouble());
    }
    if (id == QMetaType::Bool) {
        return HTTPJSONValue(value.toBool());
    }
    if (const auto map = mapOf(value)) {
        auto object = std::make_shared<HTTPJSONObject>();
        for (auto it = map->cbegin(); it != map->cend(); ++it) {
            if (auto member = from(it.value())) {
                object->members.insert(it.key(), *member);
            }
        }
        return HTTPJSONValue(std::shared_ptr<const HTTPJSONObject>(std::move(object)));
    }
    if (const auto list = listOf(value)) {
        auto array = std::make_shared<HTTPJSONArray>();
        for (const QVariant &element : *list) {
            if (auto converted = from(element)) {
                array->elements << std::move(*converted);
            }
        }
        return HTTPJSONValue(std::shared_ptr<const HTTPJSONArray>(std::move(array)));
    }
    if (id == QMetaType::Nullptr) {
        return HTTPJSONValue(nullptr);
    }
    return std::nullopt;
}

QVariant HTTPJSONValue::toVariant() const {
    return std::visit(
        [](const auto &held) -> QVariant {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::shared_ptr<const HTTPJSONObject>>) {
                QVariantMap map;
                for (auto it = held->members.cbegin(); it != held->members.cend(); ++it) {
                    map.insert(it.key(), it.value().toVariant());
                }
                return map;
            } else if constexpr (std::is_same_v<T, std::shared_ptr<const HTTPJSONArray>>) {
                QVariantList list;
                for (const HTTPJSONValue &element : held->elements) {
                    list << element.toVariant();
                }
                return list;
            } else if constexpr (std::is_same_v<T, Null>) {
                return QVariant::fromValue(nullptr);
            } else {
                return QVariant::fromValue(held);
            }
        },
        m_value);
}

HTTPParameter::HTTPParameter(const QVariantMap &dict) {
    for (auto it = dict.cbegin(); it != dict.cend(); ++it) {
        if (auto value = HTTPJSONValue::from(it.value())) {
            m_values.insert(it.key(), *value);
        }
    }
}

QVariantMap HTTPParameter::toVariantMap() const {
    QVariantMap map;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        map.insert(it.key(), it.value().toVariant());
    }
    return map;
}

QByteArray HTTPParameter::jsonBody() const {
    // Every value here is one JSON can hold, so the writer cannot refuse it.
    return ext::toJsonString(toVariantMap()).value_or(QStringLiteral("{}")).toUtf8();
}

QByteArray HTTPParameter::formEncoded() const {
    QList<QByteArray> pairs;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        appendPairs(pairs, it.key(), it.value());
    }
    return pairs.join('&');
}

} // namespace velmora
