#include "reply/insertion/ReplyPasteboard.h"

#include "platform/archive/PropertyList.h"
#include "platform/pasteboard/AttributedTextContent.h"
#include "reply/insertion/AttributeRuns.h"

namespace velmora::ReplyPasteboard {

namespace {

const QString kStringType = QStringLiteral("NSPasteboardTypeString");
const QString kTiffType = QStringLiteral("NSPasteboardTypeTIFF");

PasteboardContent weChatContent(const AttributedText &text) {
    QList<PasteboardItem> items;
    for (const AttributeRun &run : attributeRuns(text)) {
        if (run.picture) {
            items.append({{kTiffType, run.picture->bytes}});
        } else {
            items.append({{kStringType, text.plainText().mid(run.start, run.length).toUtf8()}});
        }
    }
    return PasteboardContent::fromItems(items);
}

PasteboardContent qqContent(const AttributedText &text, const PictureFiles &pictures) {
    PlistValue::Array elements;
    PlistValue::Array paths;
    for (const AttributeRun &run : attributeRuns(text)) {
        if (run.picture) {
            const std::optional<QString> path = pictures.write(*run.picture);
            if (!path) {
                continue;
            }
            elements.append(PlistValue::Dictionary{{QStringLiteral("TencentElementType"), kQQPicture},
                                                   {QStringLiteral("TencentElementValue"), *path}});
            paths.append(*path);
        } else {
            elements.append(PlistValue::Dictionary{
                {QStringLiteral("TencentElementType"), kQQText},
                {QStringLiteral("TencentElementValue"), text.plainText().mid(run.start, run.length)}});
        }
    }
    PasteboardContent content;
    content.extras = {{kQQElementsType, PropertyList::writeBinary(elements)},
                      {kQQPathsType, PropertyList::writeBinary(paths)}};
    return content;
}

} // namespace

PasteboardContent contentOf(const AttributedText &text, const QString &identifier,
                            const PictureFiles &pictures) {
    if (identifier == kWeChat) {
        return weChatContent(text);
    }
    if (identifier == kQQ) {
        return qqContent(text, pictures);
    }
    return pasteboardContentOf(text);
}

PasteboardContent contentOf(const QList<QUrl> &files) {
    QList<QUrl> urls;
    for (const QUrl &file : files) {
        if (file.isValid() && !file.isEmpty()) {
            urls.append(file);
        }
    }
    return PasteboardContent::fromFiles(urls);
}

} // namespace velmora::ReplyPasteboard
