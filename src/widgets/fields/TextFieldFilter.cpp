#include "widgets/fields/TextFieldFilter.h"

#include "foundation/text/Regex.h"

#include <QTextBoundaryFinder>

namespace velmora {

std::optional<QString> filteredText(const QString &text, const QString &pattern) {
    if (!Regex::matches(QString(), pattern)) {
        return std::nullopt;
    }
    QString kept;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary()) {
        const QString character = text.mid(start, end - start);
        const auto found = Regex::matches(character, pattern);
        if (found && !found->isEmpty()) {
            kept += character;
        }
        start = end;
    }
    return kept;
}

} // namespace velmora
