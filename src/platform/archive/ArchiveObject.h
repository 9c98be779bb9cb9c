#pragma once

#include "platform/archive/ArchiveValue.h"
#include "platform/archive/PlistValue.h"

#include <QList>
#include <QString>

#include <optional>

namespace velmora {

/// A record being archived: its class name and its entries, in the order they were encoded. Inline entries
/// (integers, reals, booleans) stand in the record itself; object entries are further objects of the
/// archive, referenced by UID. Encoding a key twice replaces the earlier entry.
///
///     ArchiveObject reply(QStringLiteral("ReplyModel"));
///     reply.encodeInteger(QStringLiteral("ID"), 0);
///     reply.encodeObject(QStringLiteral("content"), content);      // AttributedText
///     reply.encodeObject(QStringLiteral("title"), title);          // std::optional<QString>: absent, no
///     entry reply.encodeObject(QStringLiteral("files"), ArchiveValue::urls(files)); QByteArray bytes =
///     KeyedArchiver::archive(reply);
class ArchiveObject {
public:
    struct Entry {
        QString key;
        bool isInline = false;
        PlistValue inlineValue; // when isInline
        ArchiveValue object;    // otherwise

        friend bool operator==(const Entry &, const Entry &) = default;
    };

    explicit ArchiveObject(QString className);

    [[nodiscard]] const QString &className() const { return m_className; }
    [[nodiscard]] const QList<Entry> &entries() const { return m_entries; }

    /// Inline entries, as a coder's integer, real and boolean entries.
    void encodeInteger(const QString &key, qint64 value);
    void encodeUnsigned(const QString &key, quint64 value);
    void encodeDouble(const QString &key, double value);
    void encodeBool(const QString &key, bool value);
    /// A referenced object; nil stores a reference to "$null".
    void encodeObject(const QString &key, const ArchiveValue &value);
    /// An absent value writes no entry, so that the reader finds the field missing.
    template <typename T> void encodeObject(const QString &key, const std::optional<T> &value) {
        if (value) {
            encodeObject(key, ArchiveValue(*value));
        }
    }
    /// A number object (not inline), as a generic archiver stores a record's numeric fields.
    void encodeNumber(const QString &key, const PlistValue &value) {
        encodeObject(key, ArchiveValue::number(value));
    }

    friend bool operator==(const ArchiveObject &, const ArchiveObject &) = default;

private:
    void put(Entry entry);

    QString m_className;
    QList<Entry> m_entries;
};

} // namespace velmora
