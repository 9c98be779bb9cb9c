#pragma once

#include "foundation/json/VariantKind.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <concepts>
#include <limits>
#include <optional>

namespace velmora::ext {

// Typed reads of loosely typed dictionaries: JSON objects decoded into a QVariantMap (numbers, texts, maps,
// lists and std::nullptr_t for null) and maps the program builds. An invalid QVariant is an empty optional
// and reads like a missing key. The rules are stricter than QVariant's own conversions: no rounding, no
// blanks around numbers, no lossy UTF-8. Each getter without a default gives no value where one with a
// default gives the default; none of them fails.

/// A number's truth (not zero); a text is true when it is "1", "true" or "yes" (any case), else false.
[[nodiscard]] std::optional<bool> boolean(const QVariantMap &dict, const QString &key);
[[nodiscard]] bool boolValue(const QVariantMap &dict, const QString &key, bool defaultValue = false);

/// A text; a number as decimal text (a Boolean as "1" or "0", a whole double without a point); bytes that
/// are valid UTF-8.
[[nodiscard]] std::optional<QString> string(const QVariantMap &dict, const QString &key);
[[nodiscard]] QString stringValue(const QVariantMap &dict, const QString &key,
                                  const QString &defaultValue = {});

/// Integers: a number cut toward zero (a Boolean is 1 or 0), or a text of an optional sign and decimal
/// digits only. A value that does not fit the type gives no value; an unsigned type takes "-0" alone.
[[nodiscard]] std::optional<qint64> integer(const QVariantMap &dict, const QString &key);
[[nodiscard]] qint64 intValue(const QVariantMap &dict, const QString &key, qint64 defaultValue = 0);
[[nodiscard]] std::optional<qint8> int8(const QVariantMap &dict, const QString &key);
[[nodiscard]] qint8 int8Value(const QVariantMap &dict, const QString &key, qint8 defaultValue);
[[nodiscard]] std::optional<quint8> uint8(const QVariantMap &dict, const QString &key);
[[nodiscard]] quint8 uint8Value(const QVariantMap &dict, const QString &key, quint8 defaultValue);
[[nodiscard]] std::optional<qint64> int64(const QVariantMap &dict, const QString &key);
[[nodiscard]] qint64 int64Value(const QVariantMap &dict, const QString &key, qint64 defaultValue);
[[nodiscard]] std::optional<quint64> uint64(const QVariantMap &dict, const QString &key);
[[nodiscard]] quint64 uint64Value(const QVariantMap &dict, const QString &key, quint64 defaultValue);

/// A number, or a text read as the C library reads a double in the C locale (hex, exponents, inf and nan
/// included), wholly consumed and not starting with white space.
[[nodiscard]] std::optional<double> real(const QVariantMap &dict, const QString &key);
[[nodiscard]] double doubleValue(const QVariantMap &dict, const QString &key, double defaultValue = 0.0);

/// Only a value of that very kind: a map with text keys, a date, bytes. Texts are never parsed.
[[nodiscard]] std::optional<QVariantMap> dict(const QVariantMap &source, const QString &key);
[[nodiscard]] QVariantMap dictValue(const QVariantMap &source, const QString &key,
                                    const QVariantMap &defaultValue = {});
[[nodiscard]] std::optional<QDateTime> date(const QVariantMap &dict, const QString &key);
/// The default, when left out, is the time of the call.
[[nodiscard]] QDateTime dateValue(const QVariantMap &dict, const QString &key);
[[nodiscard]] QDateTime dateValue(const QVariantMap &dict, const QString &key, const QDateTime &defaultValue);
[[nodiscard]] std::optional<QByteArray> data(const QVariantMap &dict, const QString &key);
[[nodiscard]] QByteArray dataValue(const QVariantMap &dict, const QString &key,
                                   const QByteArray &defaultValue = {});

namespace detail {
/// The value under the key with optionals unwrapped; absent for a missing key, an empty optional or null.
[[nodiscard]] std::optional<QVariant> present(const QVariantMap &dict, const QString &key);
/// The list under the key: a QVariantList, or any Qt list type; absent for anything else.
[[nodiscard]] std::optional<QVariantList> list(const QVariant &value);

/// A number cut toward zero, when its whole part lies in [min, max].
[[nodiscard]] std::optional<qint64> signedNumber(const QVariant &value, qint64 min, qint64 max);
[[nodiscard]] std::optional<quint64> unsignedNumber(const QVariant &value, quint64 max);

/// An element of a list as T, only when it is of T's kind: a number for a numeric T (a Boolean only for
/// bool), else exactly a T.
template <typename T> [[nodiscard]] std::optional<T> element(const QVariant &value) {
    if constexpr (std::same_as<T, QVariant>) {
        return value;
    } else if constexpr (std::same_as<T, bool>) {
        if (value.metaType().id() == QMetaType::Bool) {
            return value.toBool();
        }
        return std::nullopt;
    } else if constexpr (std::floating_point<T>) {
        if (!velmora::detail::isNumber(value) || value.metaType().id() == QMetaType::Bool) {
            return std::nullopt;
        }
        return T(value.toDouble());
    } else if constexpr (std::signed_integral<T>) {
        if (!velmora::detail::isNumber(value) || value.metaType().id() == QMetaType::Bool) {
            return std::nullopt;
        }
        const auto number = signedNumber(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
        return number ? std::optional<T>(T(*number)) : std::nullopt;
    } else if constexpr (std::unsigned_integral<T>) {
        if (!velmora::detail::isNumber(value) || value.metaType().id() == QMetaType::Bool) {
            return std::nullopt;
        }
        const auto number = unsignedNumber(value, std::numeric_limits<T>::max());
        return number ? std::optional<T>(T(*number)) : std::nullopt;
    } else {
        if (value.metaType() == QMetaType::fromType<T>()) {
            return value.value<T>();
        }
        return std::nullopt;
    }
}
} // namespace detail

/// The list under the key when every element is a T; arrayValue gives an empty list where array gives none.
template <typename T>
[[nodiscard]] std::optional<QList<T>> array(const QVariantMap &dict, const QString &key) {
    const auto value = detail::present(dict, key);
    if (!value) {
        return std::nullopt;
    }
    if (value->metaType() == QMetaType::fromType<QList<T>>()) {
        return value->value<QList<T>>();
    }
    const auto items = detail::list(*value);
    if (!items) {
        return std::nullopt;
    }
    QList<T> result;
    for (const QVariant &item : *items) {
        const auto converted = detail::element<T>(item);
        if (!converted) {
            return std::nullopt;
        }
        result << *converted;
    }
    return result;
}

template <typename T> [[nodiscard]] QList<T> arrayValue(const QVariantMap &dict, const QString &key) {
    return array<T>(dict, key).value_or(QList<T>{});
}

/// A model that is always built from a dictionary (its constructor takes one).
template <typename T>
concept JsonInitializable = std::constructible_from<T, const QVariantMap &>;
/// A model that may refuse a dictionary: T::fromDict gives none for one it cannot use.
template <typename T>
concept JsonInitializableNullable = requires(const QVariantMap &d) {
    { T::fromDict(d) } -> std::same_as<std::optional<T>>;
};

/// One model per element, in order.
template <JsonInitializable T> [[nodiscard]] QList<T> models(const QList<QVariantMap> &array) {
    QList<T> result;
    result.reserve(array.size());
    for (const QVariantMap &element : array) {
        result.append(T(element));
    }
    return result;
}

/// The models that the type accepts, in order.
template <JsonInitializableNullable T> [[nodiscard]] QList<T> strictModels(const QList<QVariantMap> &array) {
    QList<T> result;
    for (const QVariantMap &element : array) {
        if (auto model = T::fromDict(element)) {
            result.append(std::move(*model));
        }
    }
    return result;
}

/// The models of the list of dictionaries under the key; a list that holds anything else counts as empty.
template <JsonInitializable T> [[nodiscard]] QList<T> models(const QVariantMap &dict, const QString &key) {
    return models<T>(arrayValue<QVariantMap>(dict, key));
}

template <JsonInitializableNullable T>
[[nodiscard]] QList<T> strictModels(const QVariantMap &dict, const QString &key) {
    return strictModels<T>(arrayValue<QVariantMap>(dict, key));
}

} // namespace velmora::ext
