#include "widgets/text/AttributedTextEdit.h"

#include "platform/archive/ArchiveObject.h"
#include "platform/archive/ArchiveReader.h"
#include "platform/archive/KeyedArchiver.h"
#include "platform/pasteboard/AttributedTextContent.h"
#include "widgets/text/AttributedTextDocument.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QMimeDatabase>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace velmora {

namespace {

const QString kFragmentClass = QStringLiteral("VelmoraTextFragment");
const QString kFragmentKey = QStringLiteral("text");
// A picture file larger than this is attached as a file rather than read into the text.
constexpr qint64 kLargestPictureFile = 64 * 1024 * 1024;

QString mimeTypeOf(const QByteArray &bytes) {
    return QMimeDatabase().mimeTypeForData(bytes).name();
}

/// The bytes of a local file when it is a picture; absent otherwise.
std::optional<QByteArray> pictureFile(const QString &path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kLargestPictureFile) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    const QImage image = QImage::fromData(bytes);
    if (image.isNull() || image.height() <= 0) {
        return std::nullopt;
    }
    return bytes;
}

/// The picture the source offers, in the first encoding that decodes (PNG first), its bytes untouched.
std::optional<QByteArray> offeredPicture(const QMimeData *source) {
    QStringList types = source->formats().filter(QStringLiteral("image/"));
    types.removeAll(QStringLiteral("image/png"));
    if (source->hasFormat(QStringLiteral("image/png"))) {
        types.prepend(QStringLiteral("image/png"));
    }
    for (const QString &type : std::as_const(types)) {
        const QByteArray bytes = source->data(type);
        if (!bytes.isEmpty() && !QImage::fromData(bytes).isNull()) {
            return bytes;
        }
    }
    return std::nullopt;
}

bool onlyLocalFiles(const QList<QUrl> &urls) {
    return !urls.isEmpty() &&
           std::all_of(urls.cbegin(), urls.cend(), [](const QUrl &url) { return url.isLocalFile(); });
}

} // namespace

AttributedTextEdit::AttributedTextEdit(QWidget *parent) : QTextEdit(parent) {
    setAcceptRichText(true);
    setAutoFormatting(QTextEdit::AutoNone);
    setTabChangesFocus(false);
}

TextStyle AttributedTextEdit::baseStyle() const {
    const QFont font = document()->defaultFont();
    TextStyle style;
    style.fontFamily = font.family();
    if (font.pointSizeF() > 0) {
        style.fontSize = font.pointSizeF();
    }
    return style;
}

AttributedText AttributedTextEdit::attributedText() const {
    return AttributedTextDocument::attributedText(*document(), 0, -1, baseStyle());
}

void AttributedTextEdit::setAttributedText(const AttributedText &text) {
    AttributedTextDocument::setAttributedText(*document(), text, maxPictureWidth());
}

AttributedText AttributedTextEdit::selectedAttributedText() const {
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) {
        return {};
    }
    return AttributedTextDocument::attributedText(*document(), cursor.selectionStart(), cursor.selectionEnd(),
                                                  baseStyle());
}

bool AttributedTextEdit::insertPicture(const QByteArray &bytes, const QString &fileName) {
    QTextCursor cursor = textCursor();
    if (!AttributedTextDocument::insertPicture(cursor, bytes, fileName, currentCharFormat(),
                                               maxPictureWidth())) {
        return false;
    }
    setTextCursor(cursor);
    return true;
}

void AttributedTextEdit::insertAttributedText(const AttributedText &text) {
    QTextCursor cursor = textCursor();
    AttributedTextDocument::insertAttributedText(cursor, text, currentCharFormat(), maxPictureWidth());
    setTextCursor(cursor);
}

void AttributedTextEdit::setTextFont(const QFont &font) {
    document()->setDefaultFont(font);
    QTextCharFormat format;
    format.setFontFamilies({font.family()});
    if (font.pointSizeF() > 0) {
        format.setFontPointSize(font.pointSizeF());
    }
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeCharFormat(format);
    mergeCurrentCharFormat(format);
}

QFont AttributedTextEdit::textFont() const {
    return document()->defaultFont();
}

bool AttributedTextEdit::isEmpty() const {
    return document()->isEmpty();
}

double AttributedTextEdit::maxPictureWidth() const {
    // From the editor's own frame: the viewport learns its width only once the editor has been shown.
    const double margins = 2 * document()->documentMargin() + verticalScrollBar()->sizeHint().width() + 4;
    return std::max(40.0, contentsRect().width() - margins);
}

QByteArray AttributedTextEdit::fragmentBytes(const AttributedText &text) {
    ArchiveObject fragment(kFragmentClass);
    fragment.encodeObject(kFragmentKey, text);
    return KeyedArchiver::archive(fragment);
}

std::optional<AttributedText> AttributedTextEdit::fragmentOf(const QByteArray &bytes) {
    // From the clipboard, so from anyone: the reader is bounded and builds nothing but styled text.
    const std::optional<ArchiveReader> reader = ArchiveReader::open(bytes, kFragmentClass);
    if (!reader) {
        return std::nullopt;
    }
    std::optional<AttributedText> text = reader->decodeText(kFragmentKey);
    if (!reader->ok() || !text || !text->isValid()) {
        return std::nullopt;
    }
    return text;
}

QMimeData *AttributedTextEdit::createMimeDataFromSelection() const {
    const AttributedText selected = selectedAttributedText();
    auto *mime = new QMimeData;
    mime->setText(selected.textWithoutPictures());
    mime->setHtml(htmlOf(selected));
    mime->setData(kFragmentType, fragmentBytes(selected));
    if (selected.length() == 1 && selected.pictures().size() == 1) {
        const QByteArray &bytes = selected.pictures().first().bytes;
        const QString type = mimeTypeOf(bytes);
        mime->setData(type, bytes);
        if (type != QStringLiteral("image/png")) {
            // Receivers that only take PNG get a copy; the text keeps the original.
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            if (QImage::fromData(bytes).save(&buffer, "PNG")) {
                mime->setData(QStringLiteral("image/png"), png);
            }
        }
    }
    return mime;
}

bool AttributedTextEdit::canInsertFromMimeData(const QMimeData *source) const {
    return source->hasFormat(kFragmentType) || source->hasUrls() || source->hasImage() ||
           QTextEdit::canInsertFromMimeData(source);
}

void AttributedTextEdit::insertFromMimeData(const QMimeData *source) {
    if (source->hasFormat(kFragmentType)) {
        if (const std::optional<AttributedText> text = fragmentOf(source->data(kFragmentType))) {
            insertAttributedText(*text);
            return;
        }
    }
    if (const QList<QUrl> urls = source->urls(); onlyLocalFiles(urls)) {
        QList<QUrl> files;
        for (const QUrl &url : urls) {
            const QString path = url.toLocalFile();
            if (const std::optional<QByteArray> bytes = pictureFile(path)) {
                insertPicture(*bytes, QFileInfo(path).fileName());
            } else {
                files.append(url);
            }
        }
        if (!files.isEmpty()) {
            Q_EMIT filesDropped(files);
        }
        return;
    }
    const AttributedText html =
        source->hasHtml() ? AttributedTextDocument::fromHtml(source->html()) : AttributedText();
    // A copied picture often comes with HTML that only points at it: the picture's own bytes win then.
    if (html.textWithoutPictures().trimmed().isEmpty()) {
        if (const std::optional<QByteArray> bytes = offeredPicture(source)) {
            const QString suffix = QMimeDatabase().mimeTypeForData(*bytes).preferredSuffix();
            insertPicture(*bytes,
                          QStringLiteral("image.") + (suffix.isEmpty() ? QStringLiteral("png") : suffix));
            return;
        }
    }
    if (!html.isEmpty()) {
        insertAttributedText(html);
        return;
    }
    if (source->hasText()) {
        insertAttributedText(AttributedText(source->text()));
    }
}

} // namespace velmora
