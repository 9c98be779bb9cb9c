#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <variant>

namespace velmora {

struct HTTPJSONObject;
struct HTTPJSONArray;

/// One parameter value in a form that JSON can hold.
class HTTPJSONValue {
public:
    using Null = std::nullptr_t;
    using Storage = std::variant<QString, qint64, double, bool, std::shared_ptr<const HTTPJSONObject>,
                                 std::shared_ptr<const HTTPJSONArray>, Null>;

    HTTPJSONValue() : m_value(nullptr) {}
    explicit HTTPJSONValue(Storage value) : m_value(std::move(value)) {}

    /// Tested in this order: text, integer, floating-point number, Boolean, map, list, null. A map or list
    /// keeps the members that convert; anything else (a date, a picture, bytes) gives none.
    [[nodiscard]] static std::optional<HTTPJSONValue> from(const QVariant &value);

    [[nodiscard]] const Storage &storage() const { return m_value; }
    /// Back to the plain value: texts, qint64, double, bool, QVariantMap, QVariantList and std::nullptr_t.
    [[nodiscard]] QVariant toVariant() const;

private:
    Storage m_value;
};

struct HTTPJSONObject {
    QMap<QString, HTTPJSONValue> members;
};
struct HTTPJSONArray {
    QList<HTTPJSONValue> elements;
};

/// The parameters of one request: every entry that JSON can hold, as a JSON object or as URL-form pairs.
class HTTPParameter {
public:
    HTTPParameter() = default;
    /// Entries whose value does not convert are left out, without a word.
    explicit HTTPParameter(const QVariantMap &dict);

    [[nodiscard]] const QMap<QString, HTTPJSONValue> &values() const { return m_values; }
    [[nodiscard]] QVariantMap toVariantMap() const;

    /// The body of a POST or PUT: a compact JSON object.
    [[nodiscard]] QByteArray jsonBody() const;
    /// The query of a GET: pairs in key order joined by "&"; a member of a map goes as "outer[inner]", an
    /// element of a list as "key[]", a Boolean as 1 or 0, null as an empty value. Keys and values are
    /// percent-encoded but for the unreserved characters.
    [[nodiscard]] QByteArray formEncoded() const;

private:
    QMap<QString, HTTPJSONValue> m_values;
};

} // namespace velmora
