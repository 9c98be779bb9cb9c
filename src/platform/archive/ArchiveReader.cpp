#include "platform/archive/ArchiveReader.h"

#include "platform/archive/AttributedTextCoding.h"
#include "platform/archive/PropertyList.h"

namespace velmora {

namespace {

const QString kClassKey = QStringLiteral("$class");

bool isOneOf(const QString &name, std::initializer_list<const char *> names) {
    for (const char *candidate : names) {
        if (name == QLatin1String(candidate)) {
            return true;
        }
    }
    return false;
}

bool isNumber(const PlistValue &value) {
    const PlistValue::Type type = value.type();
    return type == PlistValue::Type::Integer || type == PlistValue::Type::Real ||
           type == PlistValue::Type::Boolean;
}

// Counts the references in the object list: a tree-shaped archive resolves each at most once.
qint64 countReferences(const PlistValue &value, int depth) {
    if (value.isUid()) {
        return 1;
    }
    qint64 count = 0;
    if (depth < 3 && value.isArray()) {
        for (const PlistValue &item : value.toArray()) {
            count += countReferences(item, depth + 1);
        }
    } else if (depth < 3 && value.isDictionary()) {
        for (const PlistValue &item : value.toDictionary()) {
            count += countReferences(item, depth + 1);
        }
    }
    return count;
}

} // namespace

struct ArchiveReader::Graph {
    PlistValue::Array objects;
    qint64 budget = 0;
    QString why;

    enum class Found { Nil, Object, Failed };

    bool fail(const QString &reason) {
        if (why.isEmpty()) {
            why = QStringLiteral("does not decode: ") + reason;
        }
        return false;
    }

    // Follows a reference from the object at the end of `path`.
    Found resolve(const PlistValue &reference, const QList<quint32> &path, quint32 *uid) {
        if (!reference.isUid()) {
            fail(QStringLiteral("an entry that should be a reference is not"));
            return Found::Failed;
        }
        *uid = reference.toUid();
        if (*uid >= static_cast<quint32>(objects.size())) {
            fail(QStringLiteral("a reference past the object list"));
            return Found::Failed;
        }
        if (*uid == 0) {
            return Found::Nil;
        }
        if (path.contains(*uid)) {
            fail(QStringLiteral("an object holds itself"));
            return Found::Failed;
        }
        if (path.size() >= kMaxDepth) {
            fail(QStringLiteral("objects nested too deeply"));
            return Found::Failed;
        }
        if (--budget < 0) {
            fail(QStringLiteral("shared objects expand far beyond the size of the archive"));
            return Found::Failed;
        }
        return Found::Object;
    }

    // The class name of a dictionary object, or empty when it has none that can be read.
    QString classNameOf(const PlistValue &object) const {
        const PlistValue reference = object.value(kClassKey);
        if (!reference.isUid() || reference.toUid() == 0 || reference.toUid() >= objects.size()) {
            return {};
        }
        return objects.at(reference.toUid()).value(QStringLiteral("$classname")).toString();
    }

    bool plainString(const PlistValue &reference, const QList<quint32> &path, QString *out) {
        ArchiveValue value;
        if (!plain(reference, path, &value)) {
            return false;
        }
        *out = value.toString();
        return value.kind() == ArchiveValue::Kind::String ||
               fail(QStringLiteral("a key that is not a string"));
    }

    bool plainItems(const PlistValue &list, const QList<quint32> &path, ArchiveValue::Array *out) {
        if (!list.isArray()) {
            return fail(QStringLiteral("a list without its objects"));
        }
        for (const PlistValue &reference : list.toArray()) {
            ArchiveValue item;
            if (!plain(reference, path, &item)) {
                return false;
            }
            out->append(item);
        }
        return true;
    }

    bool plainUrl(const PlistValue &object, const QList<quint32> &path, ArchiveValue *out) {
        ArchiveValue base;
        QString relative;
        if (!plain(object.value(QStringLiteral("NS.base")), path, &base) ||
            !plainString(object.value(QStringLiteral("NS.relative")), path, &relative)) {
            return false;
        }
        if (base.kind() != ArchiveValue::Kind::Null && base.kind() != ArchiveValue::Kind::Url) {
            return fail(QStringLiteral("a URL whose base is no URL"));
        }
        // A text that is no URL would be kept as an invalid one, which is written back as nothing: refuse it.
        // The empty text is the empty URL, which reads back the same.
        const QUrl url(relative);
        if (!relative.isEmpty() && !url.isValid()) {
            return fail(QStringLiteral("a URL that does not parse"));
        }
        const QUrl whole = base.isNull() ? url : base.toUrl().resolved(url);
        // Nor is one that would be stored as a text that reads back as another URL ("#" inside a fragment).
        if (QUrl(whole.toString(QUrl::FullyEncoded)) != whole) {
            return fail(QStringLiteral("a URL that does not read back as it is written"));
        }
        *out = ArchiveValue(whole);
        return true;
    }

    // Decodes a plain value (number, string, data, URL, list, dictionary) behind a reference.
    bool plain(const PlistValue &reference, QList<quint32> path, ArchiveValue *out) {
        quint32 uid = 0;
        const Found found = resolve(reference, path, &uid);
        if (found != Found::Object) {
            *out = ArchiveValue();
            return found == Found::Nil;
        }
        path.append(uid);
        const PlistValue &object = objects.at(uid);
        if (object.isString() || object.type() == PlistValue::Type::Data) {
            *out = object.isString() ? ArchiveValue(object.toString()) : ArchiveValue(object.toData());
            return true;
        }
        if (isNumber(object)) {
            *out = ArchiveValue::number(object);
            return true;
        }
        const QString name = classNameOf(object);
        if (!object.isDictionary() || name.isEmpty()) {
            return fail(QStringLiteral("an object without a class"));
        }
        if (isOneOf(name, {"NSArray", "NSMutableArray"})) {
            ArchiveValue::Array items;
            if (!plainItems(object.value(QStringLiteral("NS.objects")), path, &items)) {
                return false;
            }
            *out = ArchiveValue(items);
            return true;
        }
        if (isOneOf(name, {"NSDictionary", "NSMutableDictionary"})) {
            const PlistValue keys = object.value(QStringLiteral("NS.keys"));
            const PlistValue values = object.value(QStringLiteral("NS.objects"));
            if (!keys.isArray() || !values.isArray() || keys.toArray().size() != values.toArray().size()) {
                return fail(QStringLiteral("a dictionary whose keys and objects do not pair"));
            }
            ArchiveValue::Dictionary entries;
            for (qsizetype i = 0; i < keys.toArray().size(); ++i) {
                QString key;
                ArchiveValue item;
                if (!plainString(keys.toArray().at(i), path, &key) ||
                    !plain(values.toArray().at(i), path, &item)) {
                    return false;
                }
                entries.insert(key, item);
            }
            *out = ArchiveValue(entries);
            return true;
        }
        if (isOneOf(name, {"NSString", "NSMutableString"}) &&
            object.value(QStringLiteral("NS.string")).isString()) {
            *out = ArchiveValue(object.value(QStringLiteral("NS.string")).toString());
            return true;
        }
        if (isOneOf(name, {"NSData", "NSMutableData"}) &&
            object.value(QStringLiteral("NS.data")).type() == PlistValue::Type::Data) {
            *out = ArchiveValue(object.value(QStringLiteral("NS.data")).toData());
            return true;
        }
        if (name == QLatin1String("NSURL")) {
            return plainUrl(object, path, out);
        }
        return fail(QStringLiteral("an object of class ") + name +
                    QStringLiteral(" where a plain value belongs"));
    }
};

namespace {

std::shared_ptr<ArchiveReader::Graph> load(const QByteArray &bytes, QString *why, PlistValue *root) {
    QString reason;
    const std::optional<PlistValue> list = PropertyList::read(bytes, &reason);
    auto graph = std::make_shared<ArchiveReader::Graph>();
    if (!list) {
        graph->why = reason;
    } else if (list->value(QStringLiteral("$archiver")).toString() != QLatin1String("NSKeyedArchiver") ||
               !list->value(QStringLiteral("$version")).isInteger() ||
               list->value(QStringLiteral("$version")).toInteger() != 100000) {
        graph->fail(QStringLiteral("not a keyed archive"));
    } else {
        graph->objects = list->value(QStringLiteral("$objects")).toArray();
        *root = list->value(QStringLiteral("$top")).value(QStringLiteral("root"));
        if (graph->objects.isEmpty() || graph->objects.first().toString() != QLatin1String("$null")) {
            graph->fail(QStringLiteral("the object list does not begin with $null"));
        } else if (!root->isUid() || root->toUid() == 0 || root->toUid() >= graph->objects.size()) {
            graph->fail(QStringLiteral("no root object"));
        }
        graph->budget = 2 * countReferences(PlistValue(graph->objects), 0) + 16;
    }
    if (why) {
        *why = graph->why;
    }
    return graph->why.isEmpty() ? graph : nullptr;
}

} // namespace

ArchiveReader::ArchiveReader(std::shared_ptr<Graph> graph, quint32 uid, QList<quint32> path)
    : m_graph(std::move(graph)), m_uid(uid), m_path(std::move(path)) {}

std::optional<ArchiveReader> ArchiveReader::open(const QByteArray &bytes, const QString &className,
                                                 QString *why) {
    PlistValue root;
    std::shared_ptr<Graph> graph = load(bytes, why, &root);
    if (!graph) {
        return std::nullopt;
    }
    const quint32 uid = root.toUid();
    const QString found = graph->classNameOf(graph->objects.at(uid));
    if (found != className) {
        if (why) {
            *why = QStringLiteral("does not decode: the archive holds ") +
                   (found.isEmpty() ? QStringLiteral("no object") : found) + QStringLiteral(", not ") +
                   className;
        }
        return std::nullopt;
    }
    return ArchiveReader(graph, uid, {uid});
}

std::optional<ArchiveValue> ArchiveReader::readValue(const QByteArray &bytes, QString *why) {
    PlistValue root;
    std::shared_ptr<Graph> graph = load(bytes, why, &root);
    ArchiveValue value;
    if (!graph || !graph->plain(root, {}, &value)) {
        if (why && graph) {
            *why = graph->why;
        }
        return std::nullopt;
    }
    return value;
}

QString ArchiveReader::className() const {
    return m_graph->classNameOf(m_graph->objects.at(m_uid));
}

QStringList ArchiveReader::keys() const {
    QStringList keys = m_graph->objects.at(m_uid).toDictionary().keys();
    keys.removeAll(kClassKey);
    return keys;
}

PlistValue ArchiveReader::entry(const QString &key) const {
    return key == kClassKey ? PlistValue() : m_graph->objects.at(m_uid).value(key);
}

bool ArchiveReader::contains(const QString &key) const {
    const PlistValue value = entry(key);
    return value.isValid() && !(value.isUid() && value.toUid() == 0);
}

bool ArchiveReader::ok() const {
    return m_graph->why.isEmpty();
}

QString ArchiveReader::why() const {
    return m_graph->why;
}

void ArchiveReader::fail(const QString &reason) const {
    m_graph->fail(reason);
}

std::optional<PlistValue> ArchiveReader::number(const QString &key) const {
    const PlistValue value = entry(key);
    if (!value.isValid()) {
        return std::nullopt;
    }
    if (isNumber(value)) {
        return value;
    }
    ArchiveValue object;
    if (!m_graph->plain(value, m_path, &object) || object.isNull()) {
        return std::nullopt;
    }
    if (object.kind() != ArchiveValue::Kind::Number) {
        m_graph->fail(key + QStringLiteral(" is not a number"));
        return std::nullopt;
    }
    return object.toNumber();
}

std::optional<qint64> ArchiveReader::decodeInteger(const QString &key) const {
    const std::optional<PlistValue> value = number(key);
    if (value && (value->type() == PlistValue::Type::Real || value->isBigUnsigned())) {
        m_graph->fail(key + QStringLiteral(" is not a 64-bit integer"));
        return std::nullopt;
    }
    return value ? std::optional<qint64>(value->toInteger()) : std::nullopt;
}

std::optional<quint64> ArchiveReader::decodeUnsigned(const QString &key) const {
    const std::optional<PlistValue> value = number(key);
    if (value &&
        (value->type() == PlistValue::Type::Real || (!value->isBigUnsigned() && value->toInteger() < 0))) {
        m_graph->fail(key + QStringLiteral(" is not an unsigned integer"));
        return std::nullopt;
    }
    return value ? std::optional<quint64>(value->toUnsigned()) : std::nullopt;
}

std::optional<bool> ArchiveReader::decodeBool(const QString &key) const {
    const std::optional<PlistValue> value = number(key);
    if (value && value->type() == PlistValue::Type::Real) {
        m_graph->fail(key + QStringLiteral(" is not a boolean"));
        return std::nullopt;
    }
    return value ? std::optional<bool>(value->toBool()) : std::nullopt;
}

std::optional<double> ArchiveReader::decodeDouble(const QString &key) const {
    const std::optional<PlistValue> value = number(key);
    return value ? std::optional<double>(value->toReal()) : std::nullopt;
}

std::optional<ArchiveValue> ArchiveReader::plain(const QString &key, ArchiveValue::Kind kind) const {
    const PlistValue value = entry(key);
    ArchiveValue object;
    if (!value.isValid() || !m_graph->plain(value, m_path, &object) || object.isNull()) {
        return std::nullopt;
    }
    if (object.kind() != kind) {
        m_graph->fail(key + QStringLiteral(" is of another type"));
        return std::nullopt;
    }
    return object;
}

std::optional<QString> ArchiveReader::decodeString(const QString &key) const {
    const std::optional<ArchiveValue> value = plain(key, ArchiveValue::Kind::String);
    return value ? std::optional<QString>(value->toString()) : std::nullopt;
}

std::optional<QByteArray> ArchiveReader::decodeData(const QString &key) const {
    const std::optional<ArchiveValue> value = plain(key, ArchiveValue::Kind::Data);
    return value ? std::optional<QByteArray>(value->toData()) : std::nullopt;
}

std::optional<QUrl> ArchiveReader::decodeUrl(const QString &key) const {
    const std::optional<ArchiveValue> value = plain(key, ArchiveValue::Kind::Url);
    return value ? std::optional<QUrl>(value->toUrl()) : std::nullopt;
}

std::optional<QList<ArchiveValue>> ArchiveReader::list(const QString &key, ArchiveValue::Kind kind) const {
    const std::optional<ArchiveValue> value = plain(key, ArchiveValue::Kind::Array);
    if (!value) {
        return std::nullopt;
    }
    for (const ArchiveValue &item : value->toArray()) {
        if (item.kind() != kind) {
            m_graph->fail(key + QStringLiteral(" holds an element of another type"));
            return std::nullopt;
        }
    }
    return value->toArray();
}

std::optional<QStringList> ArchiveReader::decodeStrings(const QString &key) const {
    const std::optional<QList<ArchiveValue>> items = list(key, ArchiveValue::Kind::String);
    if (!items) {
        return std::nullopt;
    }
    QStringList result;
    for (const ArchiveValue &item : *items) {
        result.append(item.toString());
    }
    return result;
}

std::optional<QList<QUrl>> ArchiveReader::decodeUrls(const QString &key) const {
    const std::optional<QList<ArchiveValue>> items = list(key, ArchiveValue::Kind::Url);
    if (!items) {
        return std::nullopt;
    }
    QList<QUrl> result;
    for (const ArchiveValue &item : *items) {
        result.append(item.toUrl());
    }
    return result;
}

std::optional<ArchiveValue> ArchiveReader::decodeValue(const QString &key) const {
    const PlistValue value = entry(key);
    if (!value.isValid()) {
        return std::nullopt;
    }
    if (isNumber(value)) {
        return ArchiveValue::number(value);
    }
    ArchiveValue object;
    if (!m_graph->plain(value, m_path, &object) || object.isNull()) {
        return std::nullopt;
    }
    return object;
}

std::optional<ArchiveReader> ArchiveReader::decodeObject(const QString &key, const QString &className) const {
    return decodeObjectOfClasses(key, {className});
}

std::optional<ArchiveReader> ArchiveReader::decodeObjectOfClasses(const QString &key,
                                                                  const QStringList &classNames) const {
    const PlistValue value = entry(key);
    quint32 uid = 0;
    if (!value.isValid() || m_graph->resolve(value, m_path, &uid) != Graph::Found::Object) {
        return std::nullopt;
    }
    const QString found = m_graph->classNameOf(m_graph->objects.at(uid));
    if (!classNames.contains(found)) {
        m_graph->fail(key + QStringLiteral(" holds ") +
                      (found.isEmpty() ? QStringLiteral("no object") : found) + QStringLiteral(", not ") +
                      classNames.join(QStringLiteral(" or ")));
        return std::nullopt;
    }
    return ArchiveReader(m_graph, uid, m_path + QList<quint32>{uid});
}

std::optional<QList<ArchiveReader>> ArchiveReader::decodeObjects(const QString &key,
                                                                 const QString &className) const {
    const std::optional<ArchiveReader> array =
        decodeObjectOfClasses(key, {QStringLiteral("NSArray"), QStringLiteral("NSMutableArray")});
    if (!array) {
        return std::nullopt;
    }
    QList<ArchiveReader> result;
    const PlistValue items = array->entry(QStringLiteral("NS.objects"));
    if (!items.isArray()) {
        fail(key + QStringLiteral(" is a list without its objects"));
        return std::nullopt;
    }
    for (const PlistValue &reference : items.toArray()) {
        quint32 uid = 0;
        const Graph::Found found = m_graph->resolve(reference, array->m_path, &uid);
        if (found != Graph::Found::Object) {
            fail(key + QStringLiteral(" holds nil or a damaged reference"));
            return std::nullopt;
        }
        if (m_graph->classNameOf(m_graph->objects.at(uid)) != className) {
            fail(key + QStringLiteral(" holds an object that is not ") + className);
            return std::nullopt;
        }
        result.append(ArchiveReader(m_graph, uid, array->m_path + QList<quint32>{uid}));
    }
    return result;
}

std::optional<QList<ArchiveReader>> ArchiveReader::elements(const QString &className) const {
    if (!isOneOf(this->className(), {"NSArray", "NSMutableArray"})) {
        fail(QStringLiteral("the object is no list"));
        return std::nullopt;
    }
    const PlistValue items = entry(QStringLiteral("NS.objects"));
    if (!items.isArray()) {
        fail(QStringLiteral("a list without its objects"));
        return std::nullopt;
    }
    QList<ArchiveReader> result;
    for (const PlistValue &reference : items.toArray()) {
        quint32 uid = 0;
        if (m_graph->resolve(reference, m_path, &uid) != Graph::Found::Object ||
            m_graph->classNameOf(m_graph->objects.at(uid)) != className) {
            fail(QStringLiteral("the list holds an object that is not ") + className);
            return std::nullopt;
        }
        result.append(ArchiveReader(m_graph, uid, m_path + QList<quint32>{uid}));
    }
    return result;
}

std::optional<AttributedText> ArchiveReader::decodeText(const QString &key) const {
    return AttributedTextCoding::decode(*this, key);
}

} // namespace velmora
