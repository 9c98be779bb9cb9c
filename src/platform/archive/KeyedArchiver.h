#pragma once

#include "platform/archive/ArchiveValue.h"
#include "platform/archive/PlistValue.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace velmora {

/// Writes keyed archives: a binary property list with "$archiver" "NSKeyedArchiver", "$version" 100000,
/// "$top" {"root": UID} and "$objects" beginning with "$null". Every object that is a dictionary carries
/// "$class", a reference to {"$classname", "$classes"}. Lists are NSArray ("NS.objects"), dictionaries
/// NSDictionary ("NS.keys", "NS.objects"), URLs NSURL ("NS.base", "NS.relative"), styled text
/// NSAttributedString (its text under "NSString", our runs and pictures under "runs" and "pictures");
/// strings, numbers and data are plain entries of "$objects". Equal strings, numbers and data are stored
/// once.
class KeyedArchiver {
public:
    /// The archive of the root (usually an ArchiveObject). Empty bytes only for objects nested deeper than
    /// ArchiveReader::kMaxDepth, which could not be read back.
    [[nodiscard]] static QByteArray archive(const ArchiveValue &root);
    /// The same archive as a property-list value, before it is written out.
    [[nodiscard]] static PlistValue archiveTree(const ArchiveValue &root);

private:
    KeyedArchiver();
    quint32 add(const ArchiveValue &value, int depth);
    quint32 addScalar(const PlistValue &value);
    quint32 addClass(const QString &name);
    quint32 reserve();
    void fill(quint32 index, PlistValue::Dictionary entries, const QString &className);

    PlistValue::Array m_objects;
    QHash<QByteArray, quint32> m_scalars;
    QHash<QString, quint32> m_classes;
    bool m_tooDeep = false;
};

} // namespace velmora
