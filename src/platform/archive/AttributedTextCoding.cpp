#include "platform/archive/AttributedTextCoding.h"

namespace velmora::AttributedTextCoding {

namespace {

const QString kText = QStringLiteral("NSString");
const QString kRuns = QStringLiteral("runs");
const QString kPictures = QStringLiteral("pictures");
const QString kRunClass = QStringLiteral("TextRun");
const QString kPictureClass = QStringLiteral("TextPicture");

const QString kStart = QStringLiteral("start");
const QString kLength = QStringLiteral("length");
const QString kFontFamily = QStringLiteral("fontFamily");
const QString kFontSize = QStringLiteral("fontSize");
const QString kBold = QStringLiteral("bold");
const QString kItalic = QStringLiteral("italic");
const QString kUnderline = QStringLiteral("underline");
const QString kStrike = QStringLiteral("strike");
const QString kForeground = QStringLiteral("foreground");
const QString kBackground = QStringLiteral("background");
const QString kLink = QStringLiteral("link");
const QString kPosition = QStringLiteral("position");
const QString kData = QStringLiteral("data");
const QString kFileName = QStringLiteral("fileName");

ArchiveObject encodeRun(const TextRun &run) {
    ArchiveObject object(kRunClass);
    object.encodeInteger(kStart, run.start);
    object.encodeInteger(kLength, run.length);
    const TextStyle &style = run.style;
    object.encodeObject(kFontFamily, style.fontFamily);
    if (style.fontSize) {
        object.encodeDouble(kFontSize, *style.fontSize);
    }
    const std::pair<const QString &, bool> flags[] = {
        {kBold, style.bold}, {kItalic, style.italic}, {kUnderline, style.underline}, {kStrike, style.strike}};
    for (const auto &[key, on] : flags) {
        if (on) {
            object.encodeBool(key, true);
        }
    }
    // Colours as 32-bit ARGB integers: exact at the 8 bits a colour of a reply has.
    if (style.foreground) {
        object.encodeUnsigned(kForeground, style.foreground->rgba());
    }
    if (style.background) {
        object.encodeUnsigned(kBackground, style.background->rgba());
    }
    object.encodeObject(kLink, style.link);
    return object;
}

std::optional<QColor> decodeColour(const ArchiveReader &in, const QString &key) {
    const std::optional<quint64> value = in.decodeUnsigned(key);
    if (value && *value > 0xFFFFFFFFu) {
        in.fail(key + QStringLiteral(" is no colour"));
        return std::nullopt;
    }
    return value ? std::optional<QColor>(QColor::fromRgba(static_cast<QRgb>(*value))) : std::nullopt;
}

TextRun decodeRun(const ArchiveReader &in) {
    TextRun run;
    run.start = in.decodeInteger(kStart).value_or(-1);
    run.length = in.decodeInteger(kLength).value_or(0);
    TextStyle &style = run.style;
    style.fontFamily = in.decodeString(kFontFamily);
    style.fontSize = in.decodeDouble(kFontSize);
    style.bold = in.decodeBool(kBold).value_or(false);
    style.italic = in.decodeBool(kItalic).value_or(false);
    style.underline = in.decodeBool(kUnderline).value_or(false);
    style.strike = in.decodeBool(kStrike).value_or(false);
    style.foreground = decodeColour(in, kForeground);
    style.background = decodeColour(in, kBackground);
    style.link = in.decodeUrl(kLink);
    return run;
}

} // namespace

ArchiveObject encode(const AttributedText &text) {
    ArchiveObject object(QStringLiteral("NSAttributedString"));
    object.encodeObject(kText, text.plainText());
    if (!text.runs().isEmpty()) {
        ArchiveValue::Array runs;
        for (const TextRun &run : text.runs()) {
            runs.append(encodeRun(run));
        }
        object.encodeObject(kRuns, runs);
    }
    if (!text.pictures().isEmpty()) {
        ArchiveValue::Array pictures;
        for (const TextPicture &picture : text.pictures()) {
            ArchiveObject entry(kPictureClass);
            entry.encodeInteger(kPosition, picture.position);
            entry.encodeObject(kData, picture.bytes);
            entry.encodeObject(kFileName, picture.fileName);
            pictures.append(entry);
        }
        object.encodeObject(kPictures, pictures);
    }
    return object;
}

std::optional<AttributedText> decode(const ArchiveReader &reader, const QString &key) {
    const std::optional<ArchiveReader> in = reader.decodeObjectOfClasses(
        key, {QStringLiteral("NSAttributedString"), QStringLiteral("NSMutableAttributedString")});
    if (!in) {
        return std::nullopt;
    }
    AttributedText text(in->decodeString(kText).value_or(QString()));
    QList<TextRun> runs;
    for (const ArchiveReader &entry : in->decodeObjects(kRuns, kRunClass).value_or(QList<ArchiveReader>())) {
        runs.append(decodeRun(entry));
    }
    QList<TextPicture> pictures;
    for (const ArchiveReader &entry :
         in->decodeObjects(kPictures, kPictureClass).value_or(QList<ArchiveReader>())) {
        pictures.append(TextPicture{entry.decodeInteger(kPosition).value_or(-1),
                                    entry.decodeData(kData).value_or(QByteArray()),
                                    entry.decodeString(kFileName).value_or(QString())});
    }
    text.setRuns(runs);
    text.setPictures(pictures);
    if (!text.isValid()) {
        in->fail(key + QStringLiteral(" has runs or pictures outside its text"));
    }
    if (!in->ok()) {
        return std::nullopt;
    }
    return text;
}

} // namespace velmora::AttributedTextCoding
