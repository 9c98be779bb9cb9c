#pragma once

#include "platform/pasteboard/SelectionFormat.h"

#include <QString>
#include <QUrl>

namespace velmora {

/// One piece of typed data: a MIME type, a platform type name that stands for one, or a private name.
struct PasteboardData {
    QString type;
    QByteArray bytes;
};

/// One item of a list that a caller writes at once; the list is flattened into one set of formats.
using PasteboardItem = QList<PasteboardData>;

/// What we put on the clipboard, as a small value. Receivers pick the format they like best.
struct PasteboardContent {
    /// Plain text, without object replacement characters.
    QString text;
    /// An HTML fragment whose pictures are embedded as data: URLs; empty when the text is all there is.
    QString html;
    /// Encoded pictures (any format Qt reads), in order.
    QList<QByteArray> pictures;
    /// File (or other) URLs, offered as a URI list and to file managers.
    QList<QUrl> files;
    /// Further typed data, each offered under its MIME name, or under its own name when it has none.
    QList<PasteboardData> extras;

    [[nodiscard]] bool isEmpty() const;

    [[nodiscard]] static PasteboardContent fromText(const QString &text);
    [[nodiscard]] static PasteboardContent fromHtml(const QString &html, const QString &text);
    [[nodiscard]] static PasteboardContent fromPicture(const QByteArray &encoded);
    [[nodiscard]] static PasteboardContent fromFiles(const QList<QUrl> &files);
    /// Texts are joined, pictures embedded in the HTML in item order, files collected; the rest are extras.
    [[nodiscard]] static PasteboardContent fromItems(const QList<PasteboardItem> &items);
};

/// The formats offered for a content, in the order a TARGETS answer lists them. Text goes out as UTF8_STRING,
/// text/plain (UTF-8) and, when Latin-1 can hold it, STRING; a lone picture also as image/png.
[[nodiscard]] QList<SelectionFormat> offeredFormats(const PasteboardContent &content);

/// The MIME name of a type name (a MIME type stands for itself), or empty when it has none.
[[nodiscard]] QString mimeNameOf(const QString &type);

/// An <img> element that carries the picture inside it; pictures browsers cannot show become PNG.
[[nodiscard]] QString embeddedPicture(const QByteArray &encoded);

/// Text escaped for HTML, line breaks kept.
[[nodiscard]] QString htmlEscaped(const QString &text);

} // namespace velmora
