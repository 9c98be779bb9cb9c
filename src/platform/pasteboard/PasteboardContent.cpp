#include "platform/pasteboard/PasteboardContent.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QSet>

namespace velmora {

namespace {

const QString kText = QStringLiteral("text/plain;charset=utf-8");
const QString kHtml = QStringLiteral("text/html");
const QString kUriList = QStringLiteral("text/uri-list");

QByteArray formatOf(const QByteArray &encoded) {
    QBuffer buffer;
    buffer.setData(encoded);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer);
}

QByteArray asPng(const QByteArray &encoded) {
    if (formatOf(encoded) == "png") {
        return encoded;
    }
    const QImage image = QImage::fromData(encoded);
    if (image.isNull()) {
        return {};
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QList<QUrl> urlsOf(const QByteArray &bytes) {
    QList<QUrl> urls;
    for (const QByteArray &line : bytes.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith('#')) {
            urls.append(QUrl::fromEncoded(trimmed));
        }
    }
    return urls;
}

SelectionFormat format(const QByteArray &target, const QByteArray &data, const QByteArray &type = {}) {
    return {target, type.isEmpty() ? target : type, 8, data};
}

} // namespace

bool PasteboardContent::isEmpty() const {
    return text.isEmpty() && html.isEmpty() && pictures.isEmpty() && files.isEmpty() && extras.isEmpty();
}

PasteboardContent PasteboardContent::fromText(const QString &text) {
    PasteboardContent content;
    content.text = QString(text).remove(QChar::ObjectReplacementCharacter);
    return content;
}

PasteboardContent PasteboardContent::fromHtml(const QString &html, const QString &text) {
    PasteboardContent content = fromText(text);
    content.html = html;
    return content;
}

PasteboardContent PasteboardContent::fromPicture(const QByteArray &encoded) {
    PasteboardContent content;
    content.pictures.append(encoded);
    content.html = embeddedPicture(encoded);
    return content;
}

PasteboardContent PasteboardContent::fromFiles(const QList<QUrl> &files) {
    PasteboardContent content;
    content.files = files;
    return content;
}

PasteboardContent PasteboardContent::fromItems(const QList<PasteboardItem> &items) {
    PasteboardContent content;
    QString html;
    bool rich = false;
    QSet<QString> extraTypes;
    for (const PasteboardItem &item : items) {
        std::optional<QString> itemText, itemHtml;
        std::optional<QByteArray> itemPicture;
        for (const PasteboardData &data : item) {
            const QString mime = mimeNameOf(data.type);
            if (mime == kText) {
                itemText = itemText.value_or(QString::fromUtf8(data.bytes));
            } else if (mime == kHtml) {
                itemHtml = itemHtml.value_or(QString::fromUtf8(data.bytes));
            } else if (mime.startsWith(QLatin1String("image/"))) {
                itemPicture = itemPicture.value_or(data.bytes);
            } else if (mime == kUriList) {
                content.files.append(urlsOf(data.bytes));
            } else {
                const QString type = mime.isEmpty() ? data.type : mime;
                if (!extraTypes.contains(type)) {
                    extraTypes.insert(type);
                    content.extras.append({type, data.bytes});
                }
            }
        }
        if (itemText) {
            content.text += QString(*itemText).remove(QChar::ObjectReplacementCharacter);
        }
        if (itemHtml) {
            html += *itemHtml;
            rich = true;
        } else if (itemPicture) {
            html += embeddedPicture(*itemPicture);
            rich = true;
        } else if (itemText) {
            html += htmlEscaped(*itemText);
        }
        if (itemPicture) {
            content.pictures.append(*itemPicture);
        }
    }
    if (rich) {
        content.html = html;
    }
    return content;
}

QList<SelectionFormat> offeredFormats(const PasteboardContent &content) {
    QList<SelectionFormat> formats;
    if (!content.text.isEmpty()) {
        const QByteArray utf8 = content.text.toUtf8();
        formats.append(format("UTF8_STRING", utf8));
        formats.append(format(kText.toLatin1(), utf8));
        formats.append(format("text/plain", utf8));
        formats.append(format("TEXT", utf8, "UTF8_STRING"));
        const bool latin1 = std::all_of(content.text.cbegin(), content.text.cend(),
                                        [](QChar c) { return c.unicode() < 0x100; });
        if (latin1) {
            formats.append(format("STRING", content.text.toLatin1()));
        }
    }
    if (!content.html.isEmpty()) {
        // Without a declared charset some receivers read the fragment as Latin-1.
        formats.append(
            format("text/html", "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">" +
                                    content.html.toUtf8()));
    }
    if (content.pictures.size() == 1 && content.text.trimmed().isEmpty()) {
        if (const QByteArray png = asPng(content.pictures.constFirst()); !png.isEmpty()) {
            formats.append(format("image/png", png));
        }
    }
    if (!content.files.isEmpty()) {
        QByteArray list, copied = "copy";
        for (const QUrl &url : content.files) {
            list += url.toEncoded() + "\r\n";
            if (url.isLocalFile()) {
                copied += '\n' + url.toEncoded();
            }
        }
        formats.append(format(kUriList.toLatin1(), list));
        if (copied != "copy") {
            formats.append(format("x-special/gnome-copied-files", copied));
        }
    }
    for (const PasteboardData &extra : content.extras) {
        const QString mime = mimeNameOf(extra.type);
        const QByteArray target = (mime.isEmpty() ? extra.type : mime).toUtf8();
        const bool taken = std::any_of(formats.cbegin(), formats.cend(),
                                       [&](const SelectionFormat &f) { return f.target == target; });
        if (!taken && !target.isEmpty()) {
            formats.append(format(target, extra.bytes));
        }
    }
    return formats;
}

QString mimeNameOf(const QString &type) {
    static const QHash<QString, QString> names = {
        {QStringLiteral("public.utf8-plain-text"), kText},
        {QStringLiteral("public.plain-text"), kText},
        {QStringLiteral("NSPasteboardTypeString"), kText},
        {QStringLiteral("NSStringPboardType"), kText},
        {QStringLiteral("UTF8_STRING"), kText},
        {QStringLiteral("text/plain"), kText},
        {QStringLiteral("public.html"), kHtml},
        {QStringLiteral("NSPasteboardTypeHTML"), kHtml},
        {QStringLiteral("public.png"), QStringLiteral("image/png")},
        {QStringLiteral("NSPasteboardTypePNG"), QStringLiteral("image/png")},
        {QStringLiteral("public.tiff"), QStringLiteral("image/tiff")},
        {QStringLiteral("NSPasteboardTypeTIFF"), QStringLiteral("image/tiff")},
        {QStringLiteral("public.jpeg"), QStringLiteral("image/jpeg")},
        {QStringLiteral("public.file-url"), kUriList},
        {QStringLiteral("NSPasteboardTypeFileURL"), kUriList},
        {QStringLiteral("public.url"), kUriList},
        {QStringLiteral("NSPasteboardTypeURL"), kUriList},
        {QStringLiteral("public.rtf"), QStringLiteral("text/rtf")},
        {QStringLiteral("NSPasteboardTypeRTF"), QStringLiteral("text/rtf")},
        {QStringLiteral("com.adobe.pdf"), QStringLiteral("application/pdf")},
        {QStringLiteral("NSPasteboardTypePDF"), QStringLiteral("application/pdf")},
    };
    if (const auto it = names.constFind(type); it != names.constEnd()) {
        return *it;
    }
    const QString lower = type.toLower();
    if (lower.startsWith(QLatin1String("text/plain"))) {
        return kText;
    }
    // A MIME type stands for itself: one slash, no blanks.
    const bool mime = type.count(QLatin1Char('/')) == 1 && !type.contains(QLatin1Char(' ')) &&
                      !type.startsWith(QLatin1Char('/')) && !type.endsWith(QLatin1Char('/'));
    return mime ? lower : QString();
}

QString embeddedPicture(const QByteArray &encoded) {
    static const QHash<QByteArray, QByteArray> webTypes = {
        {"png", "image/png"}, {"jpeg", "image/jpeg"}, {"jpg", "image/jpeg"},
        {"gif", "image/gif"}, {"webp", "image/webp"}, {"svg", "image/svg+xml"},
    };
    QByteArray bytes = encoded;
    QByteArray type = webTypes.value(formatOf(encoded));
    if (type.isEmpty()) {
        bytes = asPng(encoded);
        type = "image/png";
    }
    if (bytes.isEmpty()) {
        return {};
    }
    return QStringLiteral("<img src=\"data:%1;base64,%2\">")
        .arg(QString::fromLatin1(type), QString::fromLatin1(bytes.toBase64()));
}

QString htmlEscaped(const QString &text) {
    QString escaped = text.toHtmlEscaped();
    escaped.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    escaped.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return escaped;
}

} // namespace velmora
