#pragma once

#include "platform/archive/PlistValue.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>

#include <memory>

namespace velmora {

class ArchiveObject;
class AttributedText;

/// An object of a keyed archive: a number, string, data, URL, list, dictionary, styled text or a record of
/// our own, or nil. Copies are cheap.
class ArchiveValue {
public:
    enum class Kind { Null, Number, String, Data, Url, Array, Dictionary, Text, Object };
    using Array = QList<ArchiveValue>;
    using Dictionary = QMap<QString, ArchiveValue>;

    /// Nil: stored as a reference to "$null".
    ArchiveValue() = default;
    ArchiveValue(const QString &text);
    ArchiveValue(const char *) = delete; // say QStringLiteral or QByteArray: text and bytes differ here
    ArchiveValue(const QByteArray &data);
    ArchiveValue(const QUrl &url);
    ArchiveValue(const Array &items);
    ArchiveValue(const Dictionary &entries);
    ArchiveValue(const AttributedText &text);
    ArchiveValue(const ArchiveObject &object);
    /// A number object from an integer, real or boolean property-list value (other values give nil).
    [[nodiscard]] static ArchiveValue number(const PlistValue &value);
    /// A list of URLs, of strings: the usual lists of our records.
    [[nodiscard]] static ArchiveValue urls(const QList<QUrl> &urls);
    [[nodiscard]] static ArchiveValue strings(const QStringList &strings);

    [[nodiscard]] Kind kind() const { return m_kind; }
    [[nodiscard]] bool isNull() const { return m_kind == Kind::Null; }

    /// Each accessor answers the value when the kind matches and the empty value otherwise.
    [[nodiscard]] PlistValue toNumber() const;
    [[nodiscard]] QString toString() const;
    [[nodiscard]] QByteArray toData() const;
    [[nodiscard]] QUrl toUrl() const;
    [[nodiscard]] const Array &toArray() const;
    [[nodiscard]] const Dictionary &toDictionary() const;
    [[nodiscard]] const AttributedText &toText() const;
    [[nodiscard]] const ArchiveObject &toObject() const;

    friend bool operator==(const ArchiveValue &a, const ArchiveValue &b);
    friend bool operator!=(const ArchiveValue &a, const ArchiveValue &b) { return !(a == b); }

private:
    Kind m_kind = Kind::Null;
    PlistValue m_scalar; // number, string or data
    QUrl m_url;
    std::shared_ptr<const Array> m_array;
    std::shared_ptr<const Dictionary> m_dictionary;
    std::shared_ptr<const AttributedText> m_text;
    std::shared_ptr<const ArchiveObject> m_object;
};

} // namespace velmora
