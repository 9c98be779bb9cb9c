#include "reply/exchange/XlsxPart.h"

#include <QDir>

namespace velmora {

namespace XlsxPart {

namespace {

void say(QString *why, const QString &text) {
    if (why != nullptr && why->isEmpty()) {
        *why = text;
    }
}

int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') {
        return u - '0';
    }
    if (u >= 'a' && u <= 'f') {
        return u - 'a' + 10;
    }
    if (u >= 'A' && u <= 'F') {
        return u - 'A' + 10;
    }
    return -1;
}

/// The code unit of the escape at `at` ("_x" four hex digits "_"), or -1.
int escapeAt(const QString &text, qsizetype at) {
    if (at + 7 > text.size() || text[at] != QLatin1Char('_') || text[at + 1] != QLatin1Char('x') ||
        text[at + 6] != QLatin1Char('_')) {
        return -1;
    }
    int value = 0;
    for (qsizetype i = at + 2; i < at + 6; ++i) {
        const int digit = hexValue(text[i]);
        if (digit < 0) {
            return -1;
        }
        value = value * 16 + digit;
    }
    return value;
}

/// The folder of a part inside the package, with its slash; empty for the package's root.
QString folderOf(const QString &part) {
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash + 1);
}

} // namespace

quint64 limitFor(const ZipReader::Entry &entry) {
    return qMin(kMaxBytes, 1024 * 1024 + entry.compressedSize * kMaxRatio);
}

bool parse(ZipReader &zip, const QString &name, const std::function<bool(QXmlStreamReader &)> &token,
           QString *why) {
    const std::optional<ZipReader::Entry> entry = zip.find(name.toUtf8());
    if (!entry) {
        say(why, QStringLiteral("the package has no single part ") + name);
        return false;
    }
    QXmlStreamReader xml;
    bool ended = false;
    bool stopped = false;
    auto drain = [&] {
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType type = xml.readNext();
            if (xml.hasError()) {
                return xml.error() == QXmlStreamReader::PrematureEndOfDocumentError;
            }
            if (type == QXmlStreamReader::DTD) {
                say(why, QStringLiteral("the part declares a document type"));
                return false;
            }
            if (type == QXmlStreamReader::EndDocument) {
                ended = true;
            }
            if (!token(xml)) {
                stopped = true;
                return false;
            }
        }
        return true;
    };
    QString zipWhy;
    const bool read = zip.read(
        *entry, limitFor(*entry),
        [&](const char *data, qint64 size) {
            xml.addData(QByteArray(data, size));
            return drain();
        },
        &zipWhy);
    if (stopped) {
        return false;
    }
    if (!read) {
        say(why, xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError
                     ? name + QStringLiteral(": ") + xml.errorString()
                     : name + QStringLiteral(": ") + zipWhy);
        return false;
    }
    if (!ended) {
        say(why, name + QStringLiteral(": the XML ends early"));
        return false;
    }
    return true;
}

QString unescape(const QString &text) {
    if (!text.contains(QLatin1String("_x"))) {
        return text;
    }
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const int value = escapeAt(text, i);
        if (value >= 0) {
            result.append(QChar(char16_t(value)));
            i += 7;
        } else {
            result.append(text[i]);
            ++i;
        }
    }
    return result;
}

QString escapeLiteral(const QString &text) {
    if (!text.contains(QLatin1String("_x"))) {
        return text;
    }
    QString result;
    result.reserve(text.size() + 7);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (escapeAt(text, i) >= 0) {
            result.append(QLatin1String("_x005F"));
        }
        result.append(text[i]);
    }
    return result;
}

std::optional<QString> resolve(const QString &base, const QString &target) {
    QString path = target.startsWith(QLatin1Char('/')) ? target.mid(1) : folderOf(base) + target;
    if (path.startsWith(QLatin1String("./"))) {
        path = path.mid(2);
    }
    path = QDir::cleanPath(path);
    if (path.isEmpty() || path == QLatin1String(".") || path.startsWith(QLatin1String("..")) ||
        path.startsWith(QLatin1Char('/'))) {
        return std::nullopt;
    }
    return path;
}

QString relationshipsOf(const QString &part) {
    return folderOf(part) + QStringLiteral("_rels/") + part.mid(folderOf(part).size()) +
           QStringLiteral(".rels");
}

std::optional<qint64> columnNumber(QStringView letters) {
    if (letters.isEmpty() || letters.size() > 3) {
        return std::nullopt;
    }
    qint64 number = 0;
    for (const QChar c : letters) {
        const char16_t u = c.toUpper().unicode();
        if (u < 'A' || u > 'Z') {
            return std::nullopt;
        }
        number = number * 26 + (u - 'A' + 1);
    }
    return number <= kMaxColumn ? std::optional<qint64>(number) : std::nullopt;
}

std::optional<std::pair<qint64, qint64>> cellReference(QStringView reference) {
    qsizetype split = 0;
    while (split < reference.size() && reference[split].isLetter()) {
        ++split;
    }
    // Absolute references ("$A$1") are not cell names of a sheet part, but tolerate none of them here.
    const std::optional<qint64> column = columnNumber(reference.left(split));
    const QStringView digits = reference.mid(split);
    if (!column || digits.isEmpty() || digits.size() > 7 || digits[0] == QLatin1Char('0')) {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 row = digits.toLongLong(&ok);
    if (!ok || row < 1 || row > kMaxRow) {
        return std::nullopt;
    }
    for (const QChar c : digits) {
        if (!c.isDigit()) {
            return std::nullopt;
        }
    }
    return std::pair{row, *column};
}

} // namespace XlsxPart

} // namespace velmora
