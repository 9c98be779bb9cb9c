#include "widgets/text/AttributedTextDocument.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeDatabase>
#include <QPainter>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

namespace velmora::AttributedTextDocument {

namespace {

const QString kBytesKey = QStringLiteral("bytes");
const QString kFileNameKey = QStringLiteral("fileName");
// A local picture larger than this is no picture we take from a pasted page.
constexpr qint64 kLargestLocalPicture = 64 * 1024 * 1024;
constexpr int kPlaceholderSide = 48;

/// A document keeps one resource per address whatever its type: the bytes go under an address of their own.
QUrl bytesUrl(QUrl picture) {
    picture.setFragment(QStringLiteral("bytes"));
    return picture;
}

QUrl pictureUrl(const QByteArray &bytes, const QString &fileName) {
    // Named by what it is: the same picture under the same name is one resource, however often it is pasted.
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(bytes);
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(fileName.toUtf8());
    QUrl url;
    url.setScheme(kPictureScheme);
    url.setPath(QString::fromLatin1(hash.result().toHex()));
    return url;
}

QImage placeholder() {
    // Bytes that do not decode here (a format this machine lacks) still travel with the text.
    QImage image(kPlaceholderSide, kPlaceholderSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(128, 128, 128, 60));
    QPainter painter(&image);
    painter.setPen(QPen(QColor(128, 128, 128), 2));
    painter.drawRect(QRectF(1, 1, kPlaceholderSide - 2, kPlaceholderSide - 2));
    painter.drawLine(QPointF(8, 40), QPointF(20, 24));
    painter.drawLine(QPointF(20, 24), QPointF(28, 34));
    painter.drawLine(QPointF(28, 34), QPointF(34, 28));
    painter.drawLine(QPointF(34, 28), QPointF(40, 40));
    return image;
}

/// Keeps the picture in the document and answers the format that shows it.
QTextImageFormat keep(QTextDocument &document, const QByteArray &bytes, const QString &fileName,
                      const QImage &decoded, const QTextCharFormat &base, double maxWidth) {
    const QUrl url = pictureUrl(bytes, fileName);
    const QImage shown = decoded.isNull() ? placeholder() : decoded;
    document.addResource(QTextDocument::ImageResource, url, QVariant(shown));
    document.addResource(QTextDocument::UserResource, bytesUrl(url),
                         QVariantMap{{kBytesKey, bytes}, {kFileNameKey, fileName}});
    QTextImageFormat format;
    format.merge(base);
    format.setName(url.toString());
    double width = shown.width() / shown.devicePixelRatio();
    double height = shown.height() / shown.devicePixelRatio();
    if (maxWidth > 0 && width > maxWidth) {
        height = height * maxWidth / width;
        width = maxWidth;
    }
    format.setWidth(width);
    format.setHeight(height);
    return format;
}

QTextCharFormat fontOnly(const QTextCharFormat &base) {
    QTextCharFormat font;
    for (const int property : {int(QTextFormat::FontFamilies), int(QTextFormat::FontPointSize)}) {
        if (base.hasProperty(property)) {
            font.setProperty(property, base.property(property));
        }
    }
    return font;
}

QString fileNameFor(const QByteArray &bytes) {
    const QString suffix = QMimeDatabase().mimeTypeForData(bytes).preferredSuffix();
    return QStringLiteral("image.") + (suffix.isEmpty() ? QStringLiteral("png") : suffix);
}

/// A picture of a document that did not come through us: from its address, else from the image shown.
std::optional<TextPicture> foreignPicture(const QTextDocument &document, const QString &name) {
    if (const std::optional<QByteArray> bytes = dataUrlBytes(name)) {
        if (!QImage::fromData(*bytes).isNull()) {
            return TextPicture{0, *bytes, fileNameFor(*bytes)};
        }
    }
    const QUrl url(name);
    if (url.isLocalFile() || (url.scheme().isEmpty() && QFileInfo(name).isAbsolute())) {
        const QString path = url.isLocalFile() ? url.toLocalFile() : name;
        QFile file(path);
        if (QFileInfo(path).isFile() && file.size() <= kLargestLocalPicture &&
            file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            if (!QImage::fromData(bytes).isNull()) {
                return TextPicture{0, bytes, QFileInfo(path).fileName()};
            }
        }
    }
    const QVariant shown = document.resource(QTextDocument::ImageResource, url);
    QImage image;
    if (shown.canConvert<QImage>()) {
        image = shown.value<QImage>();
    } else if (shown.canConvert<QPixmap>()) {
        image = shown.value<QPixmap>().toImage();
    }
    if (image.isNull()) {
        return std::nullopt;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return TextPicture{0, png, QStringLiteral("image.png")};
}

/// Collects text, runs and pictures, joining neighbouring stretches of one style into one run.
class Builder {
public:
    void text(const QString &piece, const TextStyle &style) {
        if (!piece.isEmpty()) {
            run(piece.size(), style);
            m_text += piece;
        }
    }
    void picture(const QByteArray &bytes, const QString &fileName, const TextStyle &style) {
        run(1, style);
        m_pictures.append(TextPicture{m_text.size(), bytes, fileName});
        m_text += QChar(AttributedText::kPictureCharacter);
    }
    [[nodiscard]] AttributedText result() const { return AttributedText(m_text, m_runs, m_pictures); }

private:
    void run(qsizetype length, const TextStyle &style) {
        if (style.isPlain()) {
            return;
        }
        if (!m_runs.isEmpty() && m_runs.last().end() == m_text.size() && m_runs.last().style == style) {
            m_runs.last().length += length;
        } else {
            m_runs.append(TextRun{m_text.size(), length, style});
        }
    }

    QString m_text;
    QList<TextRun> m_runs;
    QList<TextPicture> m_pictures;
};

TextStyle withBase(TextStyle style, const TextStyle &base) {
    if (!style.fontFamily) {
        style.fontFamily = base.fontFamily;
    }
    if (!style.fontSize) {
        style.fontSize = base.fontSize;
    }
    return style;
}

} // namespace

std::optional<QByteArray> dataUrlBytes(const QString &address) {
    if (!address.startsWith(QLatin1String("data:"), Qt::CaseInsensitive)) {
        return std::nullopt;
    }
    const qsizetype comma = address.indexOf(QLatin1Char(','));
    if (comma < 0) {
        return std::nullopt;
    }
    const QString header = address.mid(5, comma - 5);
    const QByteArray payload = address.mid(comma + 1).toLatin1();
    if (header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)) {
        const auto decoded = QByteArray::fromBase64Encoding(payload, QByteArray::AbortOnBase64DecodingErrors);
        return decoded ? std::optional<QByteArray>(*decoded) : std::nullopt;
    }
    return QByteArray::fromPercentEncoding(payload);
}

TextStyle styleOf(const QTextCharFormat &format) {
    TextStyle style;
    if (const QStringList families = format.fontFamilies().toStringList(); !families.isEmpty()) {
        style.fontFamily = families.first();
    }
    if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0) {
        style.fontSize = format.fontPointSize();
    }
    style.bold = format.hasProperty(QTextFormat::FontWeight) && format.fontWeight() >= QFont::DemiBold;
    style.italic = format.fontItalic();
    style.underline = format.fontUnderline();
    style.strike = format.fontStrikeOut();
    if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush) {
        style.foreground = format.foreground().color();
    }
    if (format.hasProperty(QTextFormat::BackgroundBrush) && format.background().style() != Qt::NoBrush) {
        style.background = format.background().color();
    }
    if (format.isAnchor() && !format.anchorHref().isEmpty()) {
        style.link = QUrl(format.anchorHref());
    }
    return style;
}

QTextCharFormat formatOf(const TextStyle &style, QTextCharFormat format) {
    if (style.fontFamily) {
        format.setFontFamilies({*style.fontFamily});
    }
    if (style.fontSize && *style.fontSize > 0) {
        format.setFontPointSize(*style.fontSize);
    }
    if (style.bold) {
        format.setFontWeight(QFont::Bold);
    }
    if (style.italic) {
        format.setFontItalic(true);
    }
    if (style.underline) {
        format.setFontUnderline(true);
    }
    if (style.strike) {
        format.setFontStrikeOut(true);
    }
    if (style.foreground) {
        format.setForeground(*style.foreground);
    }
    if (style.background) {
        format.setBackground(*style.background);
    }
    if (style.link) {
        format.setAnchor(true);
        format.setAnchorHref(style.link->toString());
    }
    return format;
}

std::optional<TextPicture> pictureNamed(const QTextDocument &document, const QString &name) {
    const QUrl url(name);
    if (url.scheme() != kPictureScheme || url.hasFragment()) {
        return std::nullopt;
    }
    const QVariantMap kept = document.resource(QTextDocument::UserResource, bytesUrl(url)).toMap();
    if (!kept.contains(kBytesKey)) {
        return std::nullopt;
    }
    return TextPicture{0, kept.value(kBytesKey).toByteArray(), kept.value(kFileNameKey).toString()};
}

void insertAttributedText(QTextCursor &cursor, const AttributedText &text, const QTextCharFormat &base,
                          double maxPictureWidth) {
    QTextDocument *document = cursor.document();
    if (document == nullptr) {
        return;
    }
    const QTextCharFormat font = fontOnly(base);
    const QString &plain = text.plainText();
    // Runs and pictures out of order would place styles wrongly: such a text goes in as its plain text.
    const bool valid = text.isValid();
    const QList<TextRun> runs = valid ? text.runs() : QList<TextRun>();
    const QList<TextPicture> pictures = valid ? text.pictures() : QList<TextPicture>();
    const auto piece = [](QString part) {
        part.remove(QChar(AttributedText::kPictureCharacter));
        part.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return part;
    };

    cursor.beginEditBlock();
    cursor.removeSelectedText();
    qsizetype position = 0;
    qsizetype run = 0;
    qsizetype picture = 0;
    while (position < plain.size()) {
        while (run < runs.size() && runs.at(run).end() <= position) {
            ++run;
        }
        const bool styled = run < runs.size() && runs.at(run).start <= position;
        const TextStyle style = styled ? runs.at(run).style : TextStyle();
        if (picture < pictures.size() && pictures.at(picture).position == position) {
            const TextPicture &kept = pictures.at(picture);
            cursor.insertImage(keep(*document, kept.bytes, kept.fileName, QImage::fromData(kept.bytes),
                                    formatOf(style, font), maxPictureWidth));
            ++picture;
            ++position;
            continue;
        }
        qsizetype next = plain.size();
        if (picture < pictures.size()) {
            next = std::min(next, pictures.at(picture).position);
        }
        if (run < runs.size()) {
            next = std::min(next, styled ? runs.at(run).end() : runs.at(run).start);
        }
        cursor.insertText(piece(plain.mid(position, next - position)), formatOf(style, font));
        position = next;
    }
    cursor.endEditBlock();
}

void setAttributedText(QTextDocument &document, const AttributedText &text, double maxPictureWidth) {
    document.clear();
    QTextCursor cursor(&document);
    insertAttributedText(cursor, text, {}, maxPictureWidth);
    // Loading is no edit: undo starts from the loaded text.
    document.clearUndoRedoStacks();
    document.setModified(false);
}

bool insertPicture(QTextCursor &cursor, const QByteArray &bytes, const QString &fileName,
                   const QTextCharFormat &base, double maxPictureWidth) {
    const QImage image = QImage::fromData(bytes);
    if (cursor.document() == nullptr || image.isNull() || image.height() <= 0) {
        return false;
    }
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    cursor.insertImage(keep(*cursor.document(), bytes, fileName, image, fontOnly(base), maxPictureWidth));
    cursor.endEditBlock();
    return true;
}

AttributedText attributedText(const QTextDocument &document, int from, int to, const TextStyle &base) {
    const int end = to < 0 ? document.characterCount() : to;
    Builder builder;
    for (QTextBlock block = document.begin(); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = std::max(from, fragment.position());
            const int stop = std::min(end, fragment.position() + fragment.length());
            if (start >= stop) {
                continue;
            }
            QString part = fragment.text().mid(start - fragment.position(), stop - start);
            const QTextCharFormat format = fragment.charFormat();
            const TextStyle style = withBase(styleOf(format), base);
            if (format.isImageFormat()) {
                const QString name = format.toImageFormat().name();
                std::optional<TextPicture> picture = pictureNamed(document, name);
                if (!picture) {
                    picture = foreignPicture(document, name);
                }
                for (const QChar character : std::as_const(part)) {
                    if (character == QChar(AttributedText::kPictureCharacter) && picture) {
                        builder.picture(picture->bytes, picture->fileName, style);
                    }
                }
                continue;
            }
            part.replace(QChar::LineSeparator, QLatin1Char('\n'));
            part.remove(QChar(AttributedText::kPictureCharacter));
            builder.text(part, style);
        }
        // The break between two blocks; its look is the one the next block begins with.
        const int separator = block.position() + block.length() - 1;
        if (block.next().isValid() && separator >= from && separator < end) {
            builder.text(QStringLiteral("\n"), withBase(styleOf(block.next().charFormat()), base));
        }
    }
    return builder.result();
}

AttributedText fromHtml(const QString &html) {
    QTextDocument document;
    document.setHtml(html);
    return attributedText(document);
}

} // namespace velmora::AttributedTextDocument
