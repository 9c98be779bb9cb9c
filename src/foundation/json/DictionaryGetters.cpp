#include "foundation/json/DictionaryGetters.h"

#include "foundation/json/VariantKind.h"
#include "foundation/text/Utf8.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLocale>
#include <QSequentialIterable>

#include <clocale>
#include <cmath>
#include <cstdlib>

namespace velmora::ext {

namespace detail {

namespace {

QVariant plain(const QVariant &value) {
    if (value.metaType().id() == QMetaType::QVariant) {
        return plain(*static_cast<const QVariant *>(value.constData()));
    }
    if (value.metaType().id() == QMetaType::QJsonValue) {
        return value.value<QJsonValue>().toVariant();
    }
    return value;
}

} // namespace

std::optional<qint64> signedNumber(const QVariant &value, qint64 min, qint64 max) {
    if (velmora::detail::isFloatingNumber(value)) {
        const double whole = std::trunc(value.toDouble());
        // max + 1 as a double is exact or rounds up to a power of two, so the cast below cannot overflow.
        if (std::isnan(whole) || whole < double(min) || whole >= double(max) + 1.0) {
            return std::nullopt;
        }
        return qint64(whole);
    }
    if (velmora::detail::isUnsignedNumber(value)) {
        const quint64 number = value.toULongLong();
        return number <= quint64(max) ? std::optional<qint64>(qint64(number)) : std::nullopt;
    }
    const qint64 number =
        value.metaType().id() == QMetaType::Bool ? qint64(value.toBool()) : value.toLongLong();
    return number >= min && number <= max ? std::optional<qint64>(number) : std::nullopt;
}

std::optional<quint64> unsignedNumber(const QVariant &value, quint64 max) {
    if (velmora::detail::isFloatingNumber(value)) {
        const double whole = std::trunc(value.toDouble());
        if (std::isnan(whole) || whole < 0.0 || whole >= double(max) + 1.0) {
            return std::nullopt;
        }
        return quint64(whole);
    }
    if (velmora::detail::isUnsignedNumber(value)) {
        const quint64 number = value.toULongLong();
        return number <= max ? std::optional<quint64>(number) : std::nullopt;
    }
    const qint64 number =
        value.metaType().id() == QMetaType::Bool ? qint64(value.toBool()) : value.toLongLong();
    return number >= 0 && quint64(number) <= max ? std::optional<quint64>(quint64(number)) : std::nullopt;
}

std::optional<QVariant> present(const QVariantMap &dict, const QString &key) {
    const auto found = dict.constFind(key);
    if (found == dict.constEnd()) {
        return std::nullopt;
    }
    const QVariant value = plain(*found);
    if (!value.isValid() || value.metaType().id() == QMetaType::Nullptr) {
        return std::nullopt;
    }
    return value;
}

std::optional<QVariantList> list(const QVariant &value) {
    const int id = value.metaType().id();
    if (id == QMetaType::QVariantList) {
        return value.toList();
    }
    if (id == QMetaType::QJsonArray) {
        return value.value<QJsonArray>().toVariantList();
    }
    if (id == QMetaType::QString || id == QMetaType::QByteArray || !value.canConvert<QSequentialIterable>()) {
        return std::nullopt;
    }
    QVariantList items;
    for (const QVariant &item : value.value<QSequentialIterable>()) {
        items << item;
    }
    return items;
}

} // namespace detail

namespace {

// An optional sign, then one or more ASCII digits and nothing else; the magnitude, if it fits 64 bits.
struct Decimal {
    bool negative = false;
    quint64 magnitude = 0;
};

std::optional<Decimal> parseDecimal(const QString &text) {
    Decimal result;
    qsizetype i = 0;
    if (i < text.size() && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        result.negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i == text.size()) {
        return std::nullopt;
    }
    for (; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        const quint64 digit = c - u'0';
        if (result.magnitude > (std::numeric_limits<quint64>::max() - digit) / 10) {
            return std::nullopt;
        }
        result.magnitude = result.magnitude * 10 + digit;
    }
    return result;
}

std::optional<qint64> signedFromText(const QString &text, qint64 min, qint64 max) {
    const auto decimal = parseDecimal(text);
    if (!decimal) {
        return std::nullopt;
    }
    if (decimal->negative) {
        // |min| is max + 1.
        if (decimal->magnitude > quint64(max) + 1 || (decimal->magnitude > quint64(-(min + 1)) + 1)) {
            return std::nullopt;
        }
        return decimal->magnitude == 0 ? 0 : -qint64(decimal->magnitude - 1) - 1;
    }
    return decimal->magnitude <= quint64(max) ? std::optional<qint64>(qint64(decimal->magnitude))
                                              : std::nullopt;
}

std::optional<quint64> unsignedFromText(const QString &text, quint64 max) {
    const auto decimal = parseDecimal(text);
    if (!decimal || (decimal->negative && decimal->magnitude != 0) || decimal->magnitude > max) {
        return std::nullopt;
    }
    return decimal->magnitude;
}

template <typename T> std::optional<T> signedGetter(const QVariantMap &dict, const QString &key) {
    const auto value = detail::present(dict, key);
    if (!value) {
        return std::nullopt;
    }
    // NOLINTNEXTLINE(bugprone-signed-char-misuse): the bound of an 8-bit integer type, not a character.
    constexpr qint64 min = std::numeric_limits<T>::min();
    constexpr qint64 max = std::numeric_limits<T>::max();
    std::optional<qint64> number;
    if (velmora::detail::isNumber(*value)) {
        number = detail::signedNumber(*value, min, max);
    } else if (value->metaType().id() == QMetaType::QString) {
        number = signedFromText(value->toString(), min, max);
    }
    return number ? std::optional<T>(T(*number)) : std::nullopt;
}

template <typename T> std::optional<T> unsignedGetter(const QVariantMap &dict, const QString &key) {
    const auto value = detail::present(dict, key);
    if (!value) {
        return std::nullopt;
    }
    constexpr quint64 max = std::numeric_limits<T>::max();
    std::optional<quint64> number;
    if (velmora::detail::isNumber(*value)) {
        number = detail::unsignedNumber(*value, max);
    } else if (value->metaType().id() == QMetaType::QString) {
        number = unsignedFromText(value->toString(), max);
    }
    return number ? std::optional<T>(T(*number)) : std::nullopt;
}

// strtod in the C locale, whatever locale the program runs in.
std::optional<double> doubleFromText(const QString &text) {
    if (text.isEmpty() || text.front().isSpace()) {
        return std::nullopt;
    }
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const QByteArray bytes = text.toUtf8();
    char *end = nullptr;
    const double number = strtod_l(bytes.constData(), &end, cLocale);
    if (end != bytes.constData() + bytes.size()) {
        return std::nullopt;
    }
    return number;
}

} // namespace

std::optional<bool> boolean(const QVariantMap &dict, const QString &key) {
    const auto value = detail::present(dict, key);
    if (!value) {
        return std::nullopt;
    }
    if (velmora::detail::isNumber(*value)) {
        if (value->metaType().id() == QMetaType::Double || value->metaType().id() == QMetaType::Float) {
            return value->toDouble() != 0.0;
        }
        return value->metaType().id() == QMetaType::Bool ? value->toBool() : value->toULongLong() != 0;
    }
    if (value->metaType().id() == QMetaType::QString) {
        const QString text = value->toString();
        return text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
               text.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0;
    }
    return std::nullopt;
}

bool boolValue(const QVariantMap &dict, const QString &key, bool defaultValue) {
    return boolean(dict, key).value_or(defaultValue);
}

std::optional<QString> string(const QVariantMap &dict, const QString &key) {
    const auto value = detail::present(dict, key);
    if (!value) {
        return std::nullopt;
    }
    const int id = value->metaType().id();
    if (id == QMetaType::QString) {
        return value->toString();
    }
    if (id == QMetaType::Bool) {
        return value->toBool() ? QStringLiteral("1") : QStringLiteral("0");
    }
    if (id == QMetaType::Double || id == QMetaType::Float) {
        return QString::number(value->toDouble(), 'g', QLocale::FloatingPointShortest);
    }
    if (velmora::detail::isNumber(*value)) {
        return velmora::detail::isUnsignedNumber(*value) ? QString::number(value->toULongLong())
                                                         : QString::number(value->toLongLong());
    }
    if (id == QMetaType::QByteArray) {
        return decodeUtf8Strictly(value->toByteArray());
    }
    return std::nullopt;
}

QString stringValue(const QVariantMap &dict, const QString &key, const QString &defaultValue) {
    return string(dict, key).value_or(defaultValue);
}

std::optional<qint64> integer(const QVariantMap &dict, const QString &key) {
    return signedGetter<qint64>(dict, key);
}
qint64 intValue(const QVariantMap &dict, const QString &key, qint64 defaultValue) {
    return integer(dict, key).value_or(defaultValue);
}
std::optional<qint8> int8(const QVariantMap &dict, const QString &key) {
    return signedGetter<qint8>(dict, key);
}
qint8 int8Value(const QVariantMap &dict, const QString &key, qint8 defaultValue) {
    return int8(dict, key).value_or(defaultValue);
}
std::optional<quint8> uint8(const QVariantMap &dict, const QString &key) {
    return unsignedGetter<quint8>(dict, key);
}
quint8 uint8Value(const QVariantMap &dict, const QString &key, quint8 defaultValue) {
    return uint8(dict, key).value_or(defaultValue);
}
std::optional<qint64> int64(const QVariantMap &dict, const QString &key) {
    return signedGetter<qint64>(dict, key);
}
qint64 int64Value(const QVariantMap &dict, const QString &key, qint64 defaultValue) {
    return int64(dict, key).value_or(defaultValue);
}
std::optional<quint64> uint64(const QVariantMap &dict, const QString &key) {
    return unsignedGetter<quint64>(dict, key);
}
quint64 uint64Value(const QVariantMap &dict, const QString &key, quint64 defaultValue) {
    return uint64(dict, key).value_or(defaultValue);
}

std::optional<double> real(const QVariantMap &dict, const QString &key) {
    const auto value = detail::present(dict, key);
    if (!value) {
        return std::nullopt;
    }
    if (velmora::detail::isNumber(*value)) {
        return value->metaType().id() == QMetaType::Bool ? double(value->toBool()) : value->toDouble();
    }
    if (value->metaType().id() == QMetaType::QString) {
        return doubleFromText(value->toString());
    }
    return std::nullopt;
}

double doubleValue(const QVariantMap &dict, const QString &key, double defaultValue) {
    return real(dict, key).value_or(defaultValue);
}

std::optional<QVariantMap> dict(const QVariantMap &source, const QString &key) {
    const auto value = detail::present(source, key);
    if (!value) {
        return std::nullopt;
    }
    switch (value->metaType().id()) {
    case QMetaType::QVariantMap:
        return value->toMap();
    case QMetaType::QVariantHash: {
        QVariantMap map;
        const QVariantHash hash = value->toHash();
        for (auto it = hash.cbegin(); it != hash.cend(); ++it) {
            map.insert(it.key(), it.value());
        }
        return map;
    }
    case QMetaType::QJsonObject:
        return value->value<QJsonObject>().toVariantMap();
    default:
        return std::nullopt;
    }
}

QVariantMap dictValue(const QVariantMap &source, const QString &key, const QVariantMap &defaultValue) {
    return dict(source, key).value_or(defaultValue);
}

std::optional<QDateTime> date(const QVariantMap &dict, const QString &key) {
    const auto value = detail::present(dict, key);
    if (!value || value->metaType().id() != QMetaType::QDateTime) {
        return std::nullopt;
    }
    return value->toDateTime();
}

QDateTime dateValue(const QVariantMap &dict, const QString &key) {
    return date(dict, key).value_or(QDateTime::currentDateTime());
}

QDateTime dateValue(const QVariantMap &dict, const QString &key, const QDateTime &defaultValue) {
    return date(dict, key).value_or(defaultValue);
}

std::optional<QByteArray> data(const QVariantMap &dict, const QString &key) {
    const auto value = detail::present(dict, key);
    if (!value || value->metaType().id() != QMetaType::QByteArray) {
        return std::nullopt;
    }
    return value->toByteArray();
}

QByteArray dataValue(const QVariantMap &dict, const QString &key, const QByteArray &defaultValue) {
    return data(dict, key).value_or(defaultValue);
}

} // namespace velmora::ext
