#include "platform/archive/ArchiveObject.h"

namespace velmora {

ArchiveObject::ArchiveObject(QString className) : m_className(std::move(className)) {}

void ArchiveObject::encodeInteger(const QString &key, qint64 value) {
    put(Entry{key, true, PlistValue(value), {}});
}

void ArchiveObject::encodeUnsigned(const QString &key, quint64 value) {
    put(Entry{key, true, PlistValue(value), {}});
}

void ArchiveObject::encodeDouble(const QString &key, double value) {
    put(Entry{key, true, PlistValue(value), {}});
}

void ArchiveObject::encodeBool(const QString &key, bool value) {
    put(Entry{key, true, PlistValue(value), {}});
}

void ArchiveObject::encodeObject(const QString &key, const ArchiveValue &value) {
    put(Entry{key, false, {}, value});
}

void ArchiveObject::put(Entry entry) {
    for (Entry &existing : m_entries) {
        if (existing.key == entry.key) {
            existing = std::move(entry);
            return;
        }
    }
    m_entries.append(std::move(entry));
}

} // namespace velmora
