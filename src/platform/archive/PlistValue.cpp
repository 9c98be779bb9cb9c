#include "platform/archive/PlistValue.h"

#include <QTimeZone>

#include <bit>
#include <cstring>

namespace velmora {

namespace {

const QDateTime &referenceDate() {
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
    return reference;
}

} // namespace

PlistValue::PlistValue(bool value) : m_type(Type::Boolean), m_integer(value ? 1 : 0) {}

PlistValue::PlistValue(double value) : m_type(Type::Real), m_real(value) {}

PlistValue::PlistValue(const QString &value) : m_type(Type::String), m_string(value) {}

PlistValue::PlistValue(const QByteArray &value) : m_type(Type::Data), m_data(value) {}

PlistValue::PlistValue(const Array &value)
    : m_type(Type::Array), m_array(std::make_shared<const Array>(value)) {}

PlistValue::PlistValue(const Dictionary &value)
    : m_type(Type::Dictionary), m_dictionary(std::make_shared<const Dictionary>(value)) {}

void PlistValue::setSigned(qint64 value) {
    m_type = Type::Integer;
    m_integer = value;
}

void PlistValue::setUnsigned(quint64 value) {
    m_type = Type::Integer;
    m_integer = static_cast<qint64>(value);
    m_big = value > static_cast<quint64>(std::numeric_limits<qint64>::max());
}

PlistValue PlistValue::date(const QDateTime &value) {
    return dateFromReference(static_cast<double>(referenceDate().msecsTo(value)) / 1000.0);
}

PlistValue PlistValue::dateFromReference(double secondsSince2001) {
    PlistValue result;
    result.m_type = Type::Date;
    result.m_real = secondsSince2001;
    return result;
}

PlistValue PlistValue::uid(quint32 index) {
    PlistValue result;
    result.m_type = Type::Uid;
    result.m_integer = index;
    return result;
}

bool PlistValue::toBool() const {
    switch (m_type) {
    case Type::Boolean:
    case Type::Integer:
        return m_integer != 0;
    case Type::Real:
        return m_real != 0;
    default:
        return false;
    }
}

qint64 PlistValue::toInteger() const {
    switch (m_type) {
    case Type::Boolean:
    case Type::Integer:
        return m_integer;
    case Type::Real:
        // Out-of-range reals would be undefined behaviour in a plain cast.
        if (!(m_real > -9.2e18 && m_real < 9.2e18)) {
            return 0;
        }
        return static_cast<qint64>(m_real);
    default:
        return 0;
    }
}

quint64 PlistValue::toUnsigned() const {
    return m_type == Type::Integer ? static_cast<quint64>(m_integer) : static_cast<quint64>(toInteger());
}

double PlistValue::toReal() const {
    switch (m_type) {
    case Type::Real:
        return m_real;
    case Type::Boolean:
        return static_cast<double>(m_integer);
    case Type::Integer:
        return m_big ? static_cast<double>(static_cast<quint64>(m_integer)) : static_cast<double>(m_integer);
    default:
        return 0;
    }
}

QDateTime PlistValue::toDateTime() const {
    // Beyond some 3 million years a date is damage, and the cast below would be undefined.
    if (m_type != Type::Date || !(m_real > -1e14 && m_real < 1e14)) {
        return {};
    }
    return referenceDate().addMSecs(static_cast<qint64>(m_real * 1000.0));
}

double PlistValue::secondsSince2001() const {
    return m_type == Type::Date ? m_real : 0;
}

QString PlistValue::toString() const {
    return m_type == Type::String ? m_string : QString();
}

QByteArray PlistValue::toData() const {
    return m_type == Type::Data ? m_data : QByteArray();
}

quint32 PlistValue::toUid() const {
    return m_type == Type::Uid ? static_cast<quint32>(m_integer) : 0;
}

const PlistValue::Array &PlistValue::toArray() const {
    static const Array empty;
    return m_type == Type::Array ? *m_array : empty;
}

const PlistValue::Dictionary &PlistValue::toDictionary() const {
    static const Dictionary empty;
    return m_type == Type::Dictionary ? *m_dictionary : empty;
}

PlistValue PlistValue::value(const QString &key) const {
    return toDictionary().value(key);
}

bool PlistValue::contains(const QString &key) const {
    return toDictionary().contains(key);
}

bool operator==(const PlistValue &a, const PlistValue &b) {
    if (a.m_type != b.m_type) {
        return false;
    }
    switch (a.m_type) {
    case PlistValue::Type::Invalid:
        return true;
    case PlistValue::Type::Boolean:
    case PlistValue::Type::Uid:
        return a.m_integer == b.m_integer;
    case PlistValue::Type::Integer:
        return a.m_integer == b.m_integer && a.m_big == b.m_big;
    case PlistValue::Type::Real:
    case PlistValue::Type::Date:
        // Bit for bit, so that a NaN equals itself and -0 differs from 0.
        return std::bit_cast<quint64>(a.m_real) == std::bit_cast<quint64>(b.m_real);
    case PlistValue::Type::String:
        return a.m_string == b.m_string;
    case PlistValue::Type::Data:
        return a.m_data == b.m_data;
    case PlistValue::Type::Array:
        return a.m_array == b.m_array || *a.m_array == *b.m_array;
    case PlistValue::Type::Dictionary:
        return a.m_dictionary == b.m_dictionary || *a.m_dictionary == *b.m_dictionary;
    }
    return false;
}

} // namespace velmora
