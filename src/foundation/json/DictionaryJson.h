#pragma once

#include <QHash>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace velmora::ext {

/// Why a JSON operation gave nothing. Our own errors have the domain "Json Error" and codes -1 (a value JSON
/// cannot hold), -2 (text that is not valid UTF-16, so it has no UTF-8 form) and -3 (not an object); the
/// reader's own errors come with the domain "QJsonParseError" and its error number.
struct JsonError {
    QString domain;
    qint64 code = 0;
    QString description;
};

/// A copy without empty optionals (invalid variants) and nulls, nested maps and lists filtered alike; a
/// nested map or list that ends up empty stays.
[[nodiscard]] QVariantMap filterNilValues(const QVariantMap &dictionary);

/// The map as JSON text; an empty optional is written as null. Pretty adds line breaks and indentation;
/// keys are always in ascending order. Fails with -1 for dates, bytes, URLs, non-finite numbers and any other
/// value that JSON has no form for.
[[nodiscard]] std::optional<QString> toJsonString(const QVariantMap &dictionary, bool pretty = false,
                                                  bool sorted = false, JsonError *error = nullptr);

/// The object that the JSON text holds, its numbers as qint64 or double and null as std::nullptr_t. Fails
/// for text that is not UTF-16, malformed JSON and a top-level array.
[[nodiscard]] std::optional<QVariantMap> toJsonDict(const QString &text, JsonError *error = nullptr);

/// A copy of the left map with every pair of the right one merged in; the right one wins a common key.
template <typename K, typename V>
[[nodiscard]] QMap<K, V> operator+(QMap<K, V> left, const QMap<K, V> &right) {
    left.insert(right);
    return left;
}
template <typename K, typename V> QMap<K, V> &operator+=(QMap<K, V> &left, const QMap<K, V> &right) {
    left.insert(right);
    return left;
}
template <typename K, typename V>
[[nodiscard]] QHash<K, V> operator+(QHash<K, V> left, const QHash<K, V> &right) {
    left.insert(right);
    return left;
}
template <typename K, typename V> QHash<K, V> &operator+=(QHash<K, V> &left, const QHash<K, V> &right) {
    left.insert(right);
    return left;
}

} // namespace velmora::ext
