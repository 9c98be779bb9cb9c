#pragma once

#include "platform/archive/AttributedText.h"
#include "platform/pasteboard/PasteboardContent.h"
#include "reply/insertion/PictureFiles.h"

#include <QString>

namespace velmora {

/// What a reply puts on the clipboard, chosen by the application it goes to.
namespace ReplyPasteboard {

/// Identifiers of the two chat applications that take a reply in a form of their own (exact, case and all).
inline const QString kWeChat = QStringLiteral("com.tencent.xinWeChat");
inline const QString kQQ = QStringLiteral("com.tencent.qq");
/// The second chat application's types: its element list, and the list of picture paths.
inline const QString kQQElementsType =
    QStringLiteral("dyn.ah62d4rv4gu8zk3psqrw067cbsv4he4pcsz4gny5ysmy0634ytf2gn");
inline const QString kQQPathsType = QStringLiteral("dyn.ah62d4rv4gu8y6y4grf0gn5xbrzw1gydcr7u1e3cytf2gn");
/// Element kinds of that list.
inline constexpr qint64 kQQPicture = 1;
inline constexpr qint64 kQQText = 11;

/// The formats of a styled text for the application with this identifier:
/// - the first chat application: one item per stretch of one look, in text order (a picture's bytes as they
///   are, text as plain text), flattened as items are;
/// - the second: its element list (text, and pictures written to files by `pictures`) and the paths, as
///   property lists; a picture that cannot be written is left out of both;
/// - any other: plain text and HTML with the pictures embedded (a lone picture also as PNG).
[[nodiscard]] PasteboardContent contentOf(const AttributedText &text, const QString &identifier,
                                          const PictureFiles &pictures = PictureFiles());

/// The clipboard's form of attached files: a URI list and what file managers read.
[[nodiscard]] PasteboardContent contentOf(const QList<QUrl> &files);

} // namespace ReplyPasteboard

} // namespace velmora
