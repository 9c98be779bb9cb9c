#include "platform/archive/KeyedArchiver.h"

#include "platform/archive/ArchiveObject.h"
#include "platform/archive/ArchiveReader.h"
#include "platform/archive/AttributedTextCoding.h"
#include "platform/archive/PropertyList.h"

#include <bit>

namespace velmora {

namespace {

const QString kClassKey = QStringLiteral("$class");

// A key that tells equal scalars apart from other equal-looking ones (the string "1" and the number 1).
QByteArray scalarKey(const PlistValue &value) {
    switch (value.type()) {
    case PlistValue::Type::String:
        return 's' + value.toString().toUtf8();
    case PlistValue::Type::Data:
        return 'd' + value.toData();
    case PlistValue::Type::Boolean:
        return value.toBool() ? "b1" : "b0";
    case PlistValue::Type::Real:
        return 'r' + QByteArray::number(std::bit_cast<quint64>(value.toReal()));
    default:
        return (value.isBigUnsigned() ? 'u' : 'i') + QByteArray::number(value.toInteger());
    }
}

} // namespace

KeyedArchiver::KeyedArchiver() {
    m_objects.append(PlistValue(QStringLiteral("$null")));
}

PlistValue KeyedArchiver::archiveTree(const ArchiveValue &root) {
    KeyedArchiver archiver;
    const quint32 top = archiver.add(root, 0);
    if (archiver.m_tooDeep) {
        return {};
    }
    PlistValue::Dictionary archive;
    archive.insert(QStringLiteral("$archiver"), PlistValue(QStringLiteral("NSKeyedArchiver")));
    archive.insert(QStringLiteral("$version"), PlistValue(100000));
    archive.insert(QStringLiteral("$top"),
                   PlistValue(PlistValue::Dictionary{{QStringLiteral("root"), PlistValue::uid(top)}}));
    archive.insert(QStringLiteral("$objects"), PlistValue(archiver.m_objects));
    return PlistValue(archive);
}

QByteArray KeyedArchiver::archive(const ArchiveValue &root) {
    const PlistValue tree = archiveTree(root);
    return tree.isValid() ? PropertyList::writeBinary(tree) : QByteArray();
}

quint32 KeyedArchiver::reserve() {
    m_objects.append(PlistValue());
    return static_cast<quint32>(m_objects.size() - 1);
}

void KeyedArchiver::fill(quint32 index, PlistValue::Dictionary entries, const QString &className) {
    entries.insert(kClassKey, PlistValue::uid(addClass(className)));
    m_objects[index] = PlistValue(entries);
}

quint32 KeyedArchiver::addScalar(const PlistValue &value) {
    const QByteArray key = scalarKey(value);
    auto found = m_scalars.constFind(key);
    if (found != m_scalars.constEnd()) {
        return found.value();
    }
    m_objects.append(value);
    const auto index = static_cast<quint32>(m_objects.size() - 1);
    m_scalars.insert(key, index);
    return index;
}

quint32 KeyedArchiver::addClass(const QString &name) {
    auto found = m_classes.constFind(name);
    if (found != m_classes.constEnd()) {
        return found.value();
    }
    PlistValue::Array chain{PlistValue(name)};
    if (name != QLatin1String("NSObject")) {
        chain.append(PlistValue(QStringLiteral("NSObject")));
    }
    m_objects.append(PlistValue(PlistValue::Dictionary{{QStringLiteral("$classname"), PlistValue(name)},
                                                       {QStringLiteral("$classes"), PlistValue(chain)}}));
    const auto index = static_cast<quint32>(m_objects.size() - 1);
    m_classes.insert(name, index);
    return index;
}

quint32 KeyedArchiver::add(const ArchiveValue &value, int depth) {
    if (depth >= ArchiveReader::kMaxDepth) {
        m_tooDeep = true;
        return 0;
    }
    switch (value.kind()) {
    case ArchiveValue::Kind::Null:
        return 0;
    case ArchiveValue::Kind::Number:
        return addScalar(value.toNumber());
    case ArchiveValue::Kind::String:
        return addScalar(PlistValue(value.toString()));
    case ArchiveValue::Kind::Data:
        return addScalar(PlistValue(value.toData()));
    case ArchiveValue::Kind::Url: {
        const quint32 self = reserve();
        const quint32 relative = addScalar(PlistValue(value.toUrl().toString(QUrl::FullyEncoded)));
        fill(self,
             {{QStringLiteral("NS.base"), PlistValue::uid(0)},
              {QStringLiteral("NS.relative"), PlistValue::uid(relative)}},
             QStringLiteral("NSURL"));
        return self;
    }
    case ArchiveValue::Kind::Array: {
        const quint32 self = reserve();
        PlistValue::Array refs;
        for (const ArchiveValue &item : value.toArray()) {
            refs.append(PlistValue::uid(add(item, depth + 1)));
        }
        fill(self, {{QStringLiteral("NS.objects"), PlistValue(refs)}}, QStringLiteral("NSArray"));
        return self;
    }
    case ArchiveValue::Kind::Dictionary: {
        const quint32 self = reserve();
        PlistValue::Array keys;
        PlistValue::Array objects;
        const ArchiveValue::Dictionary &entries = value.toDictionary();
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            keys.append(PlistValue::uid(addScalar(PlistValue(it.key()))));
            objects.append(PlistValue::uid(add(it.value(), depth + 1)));
        }
        fill(self,
             {{QStringLiteral("NS.keys"), PlistValue(keys)},
              {QStringLiteral("NS.objects"), PlistValue(objects)}},
             QStringLiteral("NSDictionary"));
        return self;
    }
    case ArchiveValue::Kind::Text:
        return add(AttributedTextCoding::encode(value.toText()), depth);
    case ArchiveValue::Kind::Object: {
        const ArchiveObject &object = value.toObject();
        const quint32 self = reserve();
        PlistValue::Dictionary entries;
        for (const ArchiveObject::Entry &entry : object.entries()) {
            entries.insert(entry.key, entry.isInline ? entry.inlineValue
                                                     : PlistValue::uid(add(entry.object, depth + 1)));
        }
        fill(self, entries, object.className());
        return self;
    }
    }
    return 0;
}

} // namespace velmora
