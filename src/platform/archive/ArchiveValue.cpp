#include "platform/archive/ArchiveValue.h"

#include "platform/archive/ArchiveObject.h"
#include "platform/archive/AttributedText.h"

namespace velmora {

ArchiveValue::ArchiveValue(const QString &text) : m_kind(Kind::String), m_scalar(text) {}

ArchiveValue::ArchiveValue(const QByteArray &data) : m_kind(Kind::Data), m_scalar(data) {}

ArchiveValue::ArchiveValue(const QUrl &url) : m_kind(Kind::Url), m_url(url) {}

ArchiveValue::ArchiveValue(const Array &items)
    : m_kind(Kind::Array), m_array(std::make_shared<const Array>(items)) {}

ArchiveValue::ArchiveValue(const Dictionary &entries)
    : m_kind(Kind::Dictionary), m_dictionary(std::make_shared<const Dictionary>(entries)) {}

ArchiveValue::ArchiveValue(const AttributedText &text)
    : m_kind(Kind::Text), m_text(std::make_shared<const AttributedText>(text)) {}

ArchiveValue::ArchiveValue(const ArchiveObject &object)
    : m_kind(Kind::Object), m_object(std::make_shared<const ArchiveObject>(object)) {}

ArchiveValue ArchiveValue::number(const PlistValue &value) {
    ArchiveValue result;
    const PlistValue::Type type = value.type();
    if (type == PlistValue::Type::Integer || type == PlistValue::Type::Real ||
        type == PlistValue::Type::Boolean) {
        result.m_kind = Kind::Number;
        result.m_scalar = value;
    }
    return result;
}

ArchiveValue ArchiveValue::urls(const QList<QUrl> &urls) {
    Array items;
    items.reserve(urls.size());
    for (const QUrl &url : urls) {
        items.append(ArchiveValue(url));
    }
    return ArchiveValue(items);
}

ArchiveValue ArchiveValue::strings(const QStringList &strings) {
    Array items;
    items.reserve(strings.size());
    for (const QString &text : strings) {
        items.append(ArchiveValue(text));
    }
    return ArchiveValue(items);
}

PlistValue ArchiveValue::toNumber() const {
    return m_kind == Kind::Number ? m_scalar : PlistValue();
}

QString ArchiveValue::toString() const {
    return m_kind == Kind::String ? m_scalar.toString() : QString();
}

QByteArray ArchiveValue::toData() const {
    return m_kind == Kind::Data ? m_scalar.toData() : QByteArray();
}

QUrl ArchiveValue::toUrl() const {
    return m_kind == Kind::Url ? m_url : QUrl();
}

const ArchiveValue::Array &ArchiveValue::toArray() const {
    static const Array empty;
    return m_kind == Kind::Array ? *m_array : empty;
}

const ArchiveValue::Dictionary &ArchiveValue::toDictionary() const {
    static const Dictionary empty;
    return m_kind == Kind::Dictionary ? *m_dictionary : empty;
}

const AttributedText &ArchiveValue::toText() const {
    static const AttributedText empty;
    return m_kind == Kind::Text ? *m_text : empty;
}

const ArchiveObject &ArchiveValue::toObject() const {
    static const ArchiveObject empty{QString()};
    return m_kind == Kind::Object ? *m_object : empty;
}

bool operator==(const ArchiveValue &a, const ArchiveValue &b) {
    if (a.m_kind != b.m_kind) {
        return false;
    }
    switch (a.m_kind) {
    case ArchiveValue::Kind::Null:
        return true;
    case ArchiveValue::Kind::Number:
    case ArchiveValue::Kind::String:
    case ArchiveValue::Kind::Data:
        return a.m_scalar == b.m_scalar;
    case ArchiveValue::Kind::Url:
        return a.m_url == b.m_url;
    case ArchiveValue::Kind::Array:
        return *a.m_array == *b.m_array;
    case ArchiveValue::Kind::Dictionary:
        return *a.m_dictionary == *b.m_dictionary;
    case ArchiveValue::Kind::Text:
        return *a.m_text == *b.m_text;
    case ArchiveValue::Kind::Object:
        return *a.m_object == *b.m_object;
    }
    return false;
}

} // namespace velmora
