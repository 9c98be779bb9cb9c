#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <concepts>
#include <memory>
#include <optional>

namespace velmora {

/// One value of a property list: a tree of dictionaries (keys sorted), arrays and scalars. Copies are cheap:
/// containers are shared until changed. An invalid value stands for "nothing", e.g. a missing entry.
class PlistValue {
public:
    enum class Type { Invalid, Boolean, Integer, Real, Date, Data, String, Uid, Array, Dictionary };
    using Array = QList<PlistValue>;
    using Dictionary = QMap<QString, PlistValue>;

    PlistValue() = default;
    PlistValue(bool value);
    /// Any integer type; unsigned values above the signed range take 16 bytes in a binary list.
    template <std::integral T>
    requires(!std::same_as<T, bool>) PlistValue(T value) {
        if constexpr (std::is_signed_v<T>) {
            setSigned(static_cast<qint64>(value));
        } else {
            setUnsigned(static_cast<quint64>(value));
        }
    }
    PlistValue(double value);
    PlistValue(const QString &value);
    PlistValue(const char *) = delete; // say QStringLiteral or QByteArray: text and bytes differ here
    PlistValue(const QByteArray &value);
    PlistValue(const Array &value);
    PlistValue(const Dictionary &value);

    /// A date, kept as seconds since 2001-01-01 UTC so that it reads back exactly as it was written.
    [[nodiscard]] static PlistValue date(const QDateTime &value);
    [[nodiscard]] static PlistValue dateFromReference(double secondsSince2001);
    /// A keyed archive's reference to an entry of its object list.
    [[nodiscard]] static PlistValue uid(quint32 index);

    [[nodiscard]] Type type() const { return m_type; }
    [[nodiscard]] bool isValid() const { return m_type != Type::Invalid; }
    [[nodiscard]] bool isString() const { return m_type == Type::String; }
    [[nodiscard]] bool isInteger() const { return m_type == Type::Integer; }
    [[nodiscard]] bool isDictionary() const { return m_type == Type::Dictionary; }
    [[nodiscard]] bool isArray() const { return m_type == Type::Array; }
    [[nodiscard]] bool isUid() const { return m_type == Type::Uid; }

    /// Each accessor answers the value when the type matches and the empty value (0, false, "") otherwise.
    [[nodiscard]] bool toBool() const;
    /// An integer, truncating an unsigned one above the signed range; a real or boolean also converts.
    [[nodiscard]] qint64 toInteger() const;
    [[nodiscard]] quint64 toUnsigned() const;
    /// True for an integer that only fits the unsigned 64-bit range.
    [[nodiscard]] bool isBigUnsigned() const { return m_type == Type::Integer && m_big; }
    /// A real, or an integer or boolean converted.
    [[nodiscard]] double toReal() const;
    [[nodiscard]] QDateTime toDateTime() const;
    [[nodiscard]] double secondsSince2001() const;
    [[nodiscard]] QString toString() const;
    [[nodiscard]] QByteArray toData() const;
    [[nodiscard]] quint32 toUid() const;
    [[nodiscard]] const Array &toArray() const;
    [[nodiscard]] const Dictionary &toDictionary() const;

    /// The dictionary's entry for the key; invalid when absent or when this is no dictionary.
    [[nodiscard]] PlistValue value(const QString &key) const;
    [[nodiscard]] bool contains(const QString &key) const;

    /// Same type and same value; dictionaries compare by key, reals bit for bit (so NaN equals itself).
    friend bool operator==(const PlistValue &a, const PlistValue &b);
    friend bool operator!=(const PlistValue &a, const PlistValue &b) { return !(a == b); }

private:
    void setSigned(qint64 value);
    void setUnsigned(quint64 value);

    Type m_type = Type::Invalid;
    bool m_big = false;
    qint64 m_integer = 0;
    double m_real = 0;
    QString m_string;
    QByteArray m_data;
    std::shared_ptr<const Array> m_array;
    std::shared_ptr<const Dictionary> m_dictionary;
};

} // namespace velmora
