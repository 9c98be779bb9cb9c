#pragma once

#include "platform/archive/AttributedText.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace velmora {

class ArchiveObject;
class ArchiveReader;

/// A reply as stored: one row, whose archive holds the whole record. A value; changing a reply means
/// handing a changed copy to the store, which rewrites the row.
struct ReplyModel {
    /// The row id; 0 until stored. Lists are in ascending row id, so reordering moves contents between ids.
    qint64 ID = 0;
    /// The row id of the group the reply belongs to.
    qint64 groupId = 0;
    /// May be empty or absent; absent survives the archive.
    std::optional<QString> title;
    /// Styled text with pictures; may be empty.
    AttributedText content;
    /// Attached files, referenced where they lie, never copied.
    QList<QUrl> files;
    /// Set on a reply read for a list: its pictures came without their bytes, which stay in this stored row
    /// until a paste, a copy or an edit asks for them (`KXCacheTools::withPictures`). Never archived.
    std::optional<qint64> picturesIn;

    /// Only a reply with text or files has anything to paste.
    [[nodiscard]] bool canPaste() const { return !content.isEmpty() || !files.isEmpty(); }

    /// Writes the record's entries: "ID" and "groupId" inline, then "content", "title" and "files".
    void encodeWithCoder(ArchiveObject &coder) const;
    /// Reads a record of class "ReplyModel"; missing entries give 0 or absent. The caller checks the
    /// reader's ok(): an entry of the wrong type fails the whole archive.
    [[nodiscard]] static ReplyModel initWithCoder(const ArchiveReader &coder);

    /// The keyed archive of the record; absent when it holds a text that could not be read back, or pictures
    /// whose bytes were left in the store (storing it would lose them).
    [[nodiscard]] std::optional<QByteArray> archived() const;
    /// The record of an archive whose root is a "ReplyModel" with entries of the right types; absent (with
    /// `why`) for any other bytes.
    [[nodiscard]] static std::optional<ReplyModel> unarchive(const QByteArray &bytes, QString *why = nullptr);

    friend bool operator==(const ReplyModel &, const ReplyModel &) = default;
};

} // namespace velmora
