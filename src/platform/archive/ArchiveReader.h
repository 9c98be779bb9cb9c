#pragma once

#include "platform/archive/ArchiveValue.h"
#include "platform/archive/AttributedText.h"
#include "platform/archive/PlistValue.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

namespace velmora {

/// Reads one object of a keyed archive, for a caller that says which class it expects. Archives come from
/// outside (backups, other machines), so nothing is built that was not asked for: a record decodes only as
/// the class named, each entry only as the type its getter names.
///
/// Every getter answers absent for a missing entry (or nil). An entry of the wrong type, a damaged or
/// cyclic reference, nesting deeper than kMaxDepth or shared objects that would expand far beyond the
/// archive's size make the getter answer absent and mark the whole archive failed: a decoder reads its
/// fields, then checks ok() once, and a nested record's failure shows in its parent too.
///
///     auto in = ArchiveReader::open(bytes, QStringLiteral("ReplyModel"));
///     if (!in) return std::nullopt;
///     reply.ID = in->decodeInteger(QStringLiteral("ID")).value_or(0);
///     reply.title = in->decodeString(QStringLiteral("title"));
///     reply.content = in->decodeText(QStringLiteral("content")).value_or(AttributedText());
///     reply.files = in->decodeUrls(QStringLiteral("files")).value_or(QList<QUrl>());
///     if (!in->ok()) return std::nullopt;    // "does not decode"
///
/// A reader and the readers it hands out share their archive; they belong to one thread.
class ArchiveReader {
public:
    /// Objects nested deeper than this do not decode.
    static constexpr int kMaxDepth = 64;

    /// Opens the archive whose root is a record of exactly this class. Absent, with `why`, when the bytes
    /// are no keyed archive or the root is of another class.
    [[nodiscard]] static std::optional<ArchiveReader> open(const QByteArray &bytes, const QString &className,
                                                           QString *why = nullptr);
    /// The root of an archive whose root is a plain value (number, string, data, URL, list, dictionary).
    [[nodiscard]] static std::optional<ArchiveValue> readValue(const QByteArray &bytes,
                                                               QString *why = nullptr);

    [[nodiscard]] QString className() const;
    /// Keys of this record's entries, "$class" left out.
    [[nodiscard]] QStringList keys() const;
    /// True when the entry exists and is not nil.
    [[nodiscard]] bool contains(const QString &key) const;

    /// Integers, booleans and reals, stored inline or as number objects. A boolean reads as 0 or 1; a real
    /// is no integer; a negative integer is no unsigned one.
    [[nodiscard]] std::optional<qint64> decodeInteger(const QString &key) const;
    [[nodiscard]] std::optional<quint64> decodeUnsigned(const QString &key) const;
    [[nodiscard]] std::optional<bool> decodeBool(const QString &key) const;
    [[nodiscard]] std::optional<double> decodeDouble(const QString &key) const;

    [[nodiscard]] std::optional<QString> decodeString(const QString &key) const;
    [[nodiscard]] std::optional<QByteArray> decodeData(const QString &key) const;
    [[nodiscard]] std::optional<QUrl> decodeUrl(const QString &key) const;
    [[nodiscard]] std::optional<AttributedText> decodeText(const QString &key) const;
    /// A list whose every element is a string, or a URL.
    [[nodiscard]] std::optional<QStringList> decodeStrings(const QString &key) const;
    [[nodiscard]] std::optional<QList<QUrl>> decodeUrls(const QString &key) const;
    /// Any plain value: number, string, data, URL, or a list or dictionary of plain values.
    [[nodiscard]] std::optional<ArchiveValue> decodeValue(const QString &key) const;

    /// A nested record of exactly this class, or a list of them.
    [[nodiscard]] std::optional<ArchiveReader> decodeObject(const QString &key,
                                                            const QString &className) const;
    /// A nested object whose class is any of these names (a class and its mutable kin, say).
    [[nodiscard]] std::optional<ArchiveReader> decodeObjectOfClasses(const QString &key,
                                                                     const QStringList &classNames) const;
    [[nodiscard]] std::optional<QList<ArchiveReader>> decodeObjects(const QString &key,
                                                                    const QString &className) const;
    /// When this object is a list (an archive whose root is a list, say): its elements, each a record of
    /// exactly this class. Absent, and the archive marked failed, for anything else.
    [[nodiscard]] std::optional<QList<ArchiveReader>> elements(const QString &className) const;

    /// False once anything read from this archive, through any reader of it, was damaged or of the wrong
    /// type; the record then does not decode.
    [[nodiscard]] bool ok() const;
    /// What went wrong, beginning with "does not decode"; empty while ok().
    [[nodiscard]] QString why() const;
    /// Marks the archive failed, for a decoder that finds a field out of its range.
    void fail(const QString &reason) const;

    struct Graph;

private:
    ArchiveReader(std::shared_ptr<Graph> graph, quint32 uid, QList<quint32> path);

    [[nodiscard]] PlistValue entry(const QString &key) const;
    [[nodiscard]] std::optional<PlistValue> number(const QString &key) const;
    [[nodiscard]] std::optional<ArchiveValue> plain(const QString &key, ArchiveValue::Kind kind) const;
    [[nodiscard]] std::optional<QList<ArchiveValue>> list(const QString &key, ArchiveValue::Kind kind) const;

    std::shared_ptr<Graph> m_graph;
    quint32 m_uid = 0;
    QList<quint32> m_path; // the objects from the root to this one, to refuse cycles
};

} // namespace velmora
