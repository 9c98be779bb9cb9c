#include "foundation/text/StringText.h"

#include "foundation/localization/Localization.h"
#include "foundation/text/TextMeasure.h"

#include <QTextBoundaryFinder>

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace velmora::ext {

namespace {

// Beyond this a layout width means "no limit"; Qt's fixed-point layout would overflow on larger ones.
constexpr qreal kLayoutLimit = 1.0e7;

QString transliterate(const QString &text, const char *id) {
    struct Cache {
        std::unique_ptr<icu::Transliterator> latin;
        std::unique_ptr<icu::Transliterator> strip;
    };
    // A transliterator is not to be shared between threads.
    thread_local Cache cache;
    const bool wantsLatin = qstrcmp(id, "Any-Latin") == 0;
    auto &slot = wantsLatin ? cache.latin : cache.strip;
    if (!slot) {
        UErrorCode status = U_ZERO_ERROR;
        slot.reset(
            icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(id), UTRANS_FORWARD, status));
        if (U_FAILURE(status)) {
            slot.reset();
            return text;
        }
    }
    icu::UnicodeString buffer(reinterpret_cast<const char16_t *>(text.utf16()), int32_t(text.size()));
    slot->transliterate(buffer);
    return QString(reinterpret_cast<const QChar *>(buffer.getBuffer()), buffer.length());
}

} // namespace

QString local(const QString &key) {
    return KXLocalizedString(key);
}

QString local(const QString &key, const QString &comment) {
    Q_UNUSED(comment)
    return KXLocalizedString(key);
}

QSizeF sizeWith(const QString &text, qreal maxWidth, qreal maxHeight, const QFont &font) {
    const QSizeF measured = measureText(text, font, std::min(maxWidth, kLayoutLimit));
    return {measured.width(), std::min(maxHeight, measured.height())};
}

QSizeF sizeWith(const QString &text, qreal maxWidth, const QFont &font) {
    return sizeWith(text, maxWidth, std::numeric_limits<double>::max(), font);
}

QString trimmingPrefixCharacters(const QString &text, const CharacterSet &set) {
    const QList<uint> scalars = text.toUcs4();
    qsizetype offset = 0;
    for (const uint scalar : scalars) {
        if (!set.contains(char32_t(scalar))) {
            return text.mid(offset);
        }
        offset += QChar::requiresSurrogates(scalar) ? 2 : 1;
    }
    return {};
}

QString trimmingSuffixCharacters(const QString &text, const CharacterSet &set) {
    qsizetype end = text.size();
    while (end > 0) {
        qsizetype start = end - 1;
        char32_t scalar = text.at(start).unicode();
        if (start > 0 && text.at(start).isLowSurrogate() && text.at(start - 1).isHighSurrogate()) {
            --start;
            scalar = QChar::surrogateToUcs4(text.at(start), text.at(start + 1));
        }
        if (!set.contains(scalar)) {
            // Keep the whole character that this code point belongs to.
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
            finder.setPosition(end);
            const qsizetype boundary = finder.isAtBoundary() ? end : finder.toNextBoundary();
            return text.left(boundary < 0 ? text.size() : boundary);
        }
        end = start;
    }
    return {};
}

QString trimmingPrefixWhitespace(const QString &text) {
    return trimmingPrefixCharacters(text, CharacterSet::whitespace());
}

QString trimmingSuffixWhitespace(const QString &text) {
    return trimmingSuffixCharacters(text, CharacterSet::whitespace());
}

QString trimmingSuffixWhitespaceAndNewline(const QString &text) {
    return trimmingSuffixCharacters(text, CharacterSet::whitespaceAndNewlines());
}

QList<TextRange> match(const QString &text, const QString &pattern, RegexOptions options) {
    QList<TextRange> ranges;
    for (const RegexMatch &found : Regex::matches(text, pattern, options).value_or(QList<RegexMatch>{})) {
        ranges << found;
    }
    return ranges;
}

QList<TextRange> rangesOf(const QString &text, const QString &find) {
    return match(text, find, RegexOption::IgnoreMetacharacters);
}

QString substring(const QString &text, const TextRange &range) {
    if (!range.found() || range.location < 0 || range.location >= text.size() || range.length <= 0) {
        return {};
    }
    return text.mid(range.location, std::min<qint64>(range.length, text.size() - range.location));
}

QString substringFrom(const QString &text, qint64 offset) {
    return text.mid(std::clamp<qint64>(offset, 0, text.size()));
}

QString substringTo(const QString &text, qint64 offset) {
    return text.left(std::clamp<qint64>(offset, 0, text.size()));
}

QString pinyin(const QString &text, bool firstChar, bool stripDiacritics, bool removeSpaces,
               bool lowercased) {
    QString result = transliterate(text, "Any-Latin");
    if (stripDiacritics) {
        result = transliterate(result, "NFD; [:Nonspacing Mark:] Remove; NFC");
    }
    if (firstChar) {
        QString initials;
        for (const QString &piece : result.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, piece);
            const qsizetype next = finder.toNextBoundary();
            initials += piece.left(next < 0 ? piece.size() : next);
        }
        result = initials;
    } else if (removeSpaces) {
        result.remove(QLatin1Char(' '));
    }
    return lowercased ? result.toLower() : result;
}

} // namespace velmora::ext
