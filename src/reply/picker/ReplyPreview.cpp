#include "reply/picker/ReplyPreview.h"

#include "foundation/localization/Localization.h"
#include "reply/insertion/AttributeRuns.h"
#include "settings/DoubleHotkeyModel.h"
#include "widgets/controls/Font.h"

namespace velmora::ReplyPreview {

namespace {

constexpr qsizetype kMaxToolTipLength = 4000;

/// Line breaks of every kind read as one blank in a single line.
QString oneLine(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (const QChar breakCharacter :
         {QChar(u'\n'), QChar(u'\r'), QChar(QChar::LineSeparator), QChar(QChar::ParagraphSeparator)}) {
        text.replace(breakCharacter, QLatin1Char(' '));
    }
    return text;
}

} // namespace

StyledLine previewOf(const ReplyModel &reply) {
    const QFont font = Font::system(kFontSize);
    StyledLine line;
    const QString title = reply.title.value_or(QString());
    if (!title.isEmpty()) {
        line.append({title.left(kMaxPreviewLength), font, ThemeColor(kAccent)});
        line.append({QStringLiteral("  "), std::nullopt, std::nullopt});
    }
    const QString picture = QStringLiteral(" [/%1] ").arg(KXLocalizedString(QStringLiteral("Image")));
    QString content;
    const QString &plain = reply.content.plainText();
    for (const AttributeRun &run : attributeRuns(reply.content)) {
        if (content.size() >= kMaxPreviewLength) {
            break;
        }
        content += run.picture ? picture : plain.mid(run.start, std::min(run.length, kMaxPreviewLength));
    }
    line.append({oneLine(content.left(kMaxPreviewLength)), font, std::nullopt});
    if (!reply.files.isEmpty()) {
        line.append(
            {QStringLiteral(" [/%1]").arg(KXLocalizedString(QStringLiteral("File"))), font, std::nullopt});
    }
    return line;
}

QString toolTipOf(const ReplyModel &reply) {
    const QString &plain = reply.content.plainText();
    return plain.size() > kMaxToolTipLength ? plain.left(kMaxToolTipLength) + QStringLiteral("…") : plain;
}

QString sortStringForRow(qsizetype row, quint64 numberFlags) {
    if (row > 8 || numberFlags == 0) {
        return QString::number(row + 1);
    }
    return QStringLiteral("%1 + %2").arg(DoubleHotkeyModel::iconForFlags(numberFlags)).arg(row + 1);
}

} // namespace velmora::ReplyPreview
