#include "platform/pasteboard/AttributedTextContent.h"

namespace velmora {

namespace {

QString cssOf(const TextStyle &style) {
    QStringList css;
    if (style.fontFamily) {
        css << QStringLiteral("font-family:'%1'")
                   .arg(QString(*style.fontFamily).remove(QLatin1Char('\'')).toHtmlEscaped());
    }
    if (style.fontSize) {
        css << QStringLiteral("font-size:%1pt").arg(*style.fontSize);
    }
    if (style.bold) {
        css << QStringLiteral("font-weight:bold");
    }
    if (style.italic) {
        css << QStringLiteral("font-style:italic");
    }
    if (style.underline || style.strike) {
        QStringList lines;
        if (style.underline) {
            lines << QStringLiteral("underline");
        }
        if (style.strike) {
            lines << QStringLiteral("line-through");
        }
        css << QStringLiteral("text-decoration:") + lines.join(QLatin1Char(' '));
    }
    const auto rgba = [](const QColor &color) {
        return QStringLiteral("rgba(%1,%2,%3,%4)")
            .arg(color.red())
            .arg(color.green())
            .arg(color.blue())
            .arg(QString::number(color.alphaF(), 'g', 3));
    };
    if (style.foreground) {
        css << QStringLiteral("color:") + rgba(*style.foreground);
    }
    if (style.background) {
        css << QStringLiteral("background-color:") + rgba(*style.background);
    }
    return css.join(QLatin1Char(';'));
}

QString styled(const QString &html, const TextStyle &style) {
    QString result = html;
    if (const QString css = cssOf(style); !css.isEmpty()) {
        result = QStringLiteral("<span style=\"%1\">%2</span>").arg(css, result);
    }
    if (style.link && style.link->isValid()) {
        result = QStringLiteral("<a href=\"%1\">%2</a>")
                     .arg(QString::fromUtf8(style.link->toEncoded()).toHtmlEscaped(), result);
    }
    return result;
}

} // namespace

QString htmlOf(const AttributedText &text) {
    const QString &plain = text.plainText();
    // Cut where a run starts or ends and around each picture; each piece then has one style.
    QList<qsizetype> cuts = {0, plain.size()};
    for (const TextRun &run : text.runs()) {
        cuts << run.start << run.end();
    }
    for (const TextPicture &picture : text.pictures()) {
        cuts << picture.position << picture.position + 1;
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    QString html;
    for (qsizetype i = 0; i + 1 < cuts.size(); ++i) {
        const qsizetype start = std::clamp<qsizetype>(cuts[i], 0, plain.size());
        const qsizetype end = std::clamp<qsizetype>(cuts[i + 1], 0, plain.size());
        if (start >= end) {
            continue;
        }
        if (const std::optional<TextPicture> picture = text.pictureAt(start)) {
            html += styled(embeddedPicture(picture->bytes), text.styleAt(start));
            continue;
        }
        const QString piece = plain.mid(start, end - start).remove(QChar::ObjectReplacementCharacter);
        html += styled(htmlEscaped(piece), text.styleAt(start));
    }
    return html;
}

PasteboardContent pasteboardContentOf(const AttributedText &text) {
    PasteboardContent content;
    content.text = text.textWithoutPictures();
    for (const TextPicture &picture : text.pictures()) {
        content.pictures.append(picture.bytes);
    }
    const bool styledText = std::any_of(text.runs().cbegin(), text.runs().cend(),
                                        [](const TextRun &run) { return !run.style.isPlain(); });
    if (styledText || !content.pictures.isEmpty()) {
        content.html = htmlOf(text);
    }
    return content;
}

} // namespace velmora
