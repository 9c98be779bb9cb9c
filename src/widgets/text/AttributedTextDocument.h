#pragma once

#include "platform/archive/AttributedText.h"

#include <QByteArray>
#include <QString>
#include <QTextCharFormat>

#include <optional>

class QTextCursor;
class QTextDocument;

namespace velmora {

/// Styled text in a QTextDocument and back. A picture is kept in the document as it came: its bytes and file
/// name are a resource of the document under a name of its own, and the image that is shown is only decoded
/// from them, so reading the document back gives the very bytes that went in, never a re-encoded copy.
/// Resources outlive undo steps, so a picture deleted and brought back by undo still has its bytes.
namespace AttributedTextDocument {

/// The scheme of the names under which a document keeps our pictures.
inline const QString kPictureScheme = QStringLiteral("velmora-picture");

/// Replaces the document's content. Pictures wider than `maxPictureWidth` (when above 0) are shown at that
/// width; their bytes stay as they are.
void setAttributedText(QTextDocument &document, const AttributedText &text, double maxPictureWidth = 0);

/// Inserts the text at the cursor, replacing its selection, as one undo step. Text without a font of its own
/// takes the font family and size of `base`; nothing else of `base` is taken.
void insertAttributedText(QTextCursor &cursor, const AttributedText &text, const QTextCharFormat &base = {},
                          double maxPictureWidth = 0);

/// Inserts one picture at the cursor, replacing its selection. False, changing nothing, when the bytes do not
/// decode as a picture with a height.
bool insertPicture(QTextCursor &cursor, const QByteArray &bytes, const QString &fileName,
                   const QTextCharFormat &base = {}, double maxPictureWidth = 0);

/// The document's content from `from` up to `to` (-1: the end). Text without a font family or size of its
/// own is given those of `base` (the font it is shown in), so that what is stored is what was seen. A picture
/// the document does not keep itself (pasted HTML) is taken from a data: or local file address, else from
/// the image the document shows, encoded as PNG; a picture with none of those is left out.
[[nodiscard]] AttributedText attributedText(const QTextDocument &document, int from = 0, int to = -1,
                                            const TextStyle &base = {});

/// The picture the document keeps under the name of an image format; absent for any other name.
[[nodiscard]] std::optional<TextPicture> pictureNamed(const QTextDocument &document, const QString &name);

/// Styled text of an HTML fragment from outside (the clipboard, a drop), pictures resolved as above.
[[nodiscard]] AttributedText fromHtml(const QString &html);

/// The look of a character format, and a format with a look; only the fields the style sets are set.
[[nodiscard]] TextStyle styleOf(const QTextCharFormat &format);
[[nodiscard]] QTextCharFormat formatOf(const TextStyle &style, QTextCharFormat format = {});

/// The bytes of a data: address ("data:image/png;base64,..."); absent for anything else.
[[nodiscard]] std::optional<QByteArray> dataUrlBytes(const QString &address);

} // namespace AttributedTextDocument

} // namespace velmora
