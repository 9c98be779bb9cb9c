#include "reply/insertion/AttributeRuns.h"

#include <QMap>

namespace velmora {

QList<AttributeRun> attributeRuns(const AttributedText &text) {
    const qsizetype length = text.length();
    // Where a picture stands, and where a style begins or ends: the only places a stretch can end.
    QMap<qsizetype, const TextPicture *> pictures;
    for (const TextPicture &picture : text.pictures()) {
        if (picture.position >= 0 && picture.position < length) {
            pictures.insert(picture.position, &picture);
        }
    }
    QList<qsizetype> cuts = {0, length};
    for (const TextRun &run : text.runs()) {
        cuts << std::clamp<qsizetype>(run.start, 0, length) << std::clamp<qsizetype>(run.end(), 0, length);
    }
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        cuts << it.key() << it.key() + 1;
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    QList<AttributeRun> runs;
    std::optional<TextStyle> lastStyle;
    for (qsizetype i = 0; i + 1 < cuts.size(); ++i) {
        const qsizetype start = cuts.at(i);
        const qsizetype end = cuts.at(i + 1);
        if (const auto picture = pictures.constFind(start); picture != pictures.cend()) {
            runs.append({start, 1, **picture});
            lastStyle.reset();
            continue;
        }
        const TextStyle style = text.styleAt(start);
        if (lastStyle && *lastStyle == style) {
            runs.last().length += end - start;
        } else {
            runs.append({start, end - start, std::nullopt});
            lastStyle = style;
        }
    }
    return runs;
}

} // namespace velmora
