#pragma once

#include "platform/archive/ArchiveObject.h"
#include "platform/archive/ArchiveReader.h"
#include "platform/archive/AttributedText.h"

#include <optional>

namespace velmora {

/// How styled text sits in a keyed archive: an NSAttributedString with its text under "NSString", and our
/// own entries "runs" (a list of TextRun records) and "pictures" (a list of TextPicture records). An
/// archive without them gives unstyled text. Callers use ArchiveObject::encodeObject and
/// ArchiveReader::decodeText; this is the part they share.
namespace AttributedTextCoding {

[[nodiscard]] ArchiveObject encode(const AttributedText &text);
/// The text under the key of the reader's record; absent when missing, and absent with the archive marked
/// failed when it is no styled text or its runs or pictures do not fit the text.
[[nodiscard]] std::optional<AttributedText> decode(const ArchiveReader &reader, const QString &key);

} // namespace AttributedTextCoding

} // namespace velmora
