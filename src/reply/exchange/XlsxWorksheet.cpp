#include "reply/exchange/XlsxWorksheet.h"

#include "reply/exchange/XlsxPart.h"

#include <QLocale>

#include <cmath>

namespace velmora {

namespace {

/// A number cell's text: integers as digits, other values as the shortest text that reads back the same
/// ("0.10000000000000001" is 0.1).
QString numberText(const QString &raw) {
    bool ok = false;
    const double value = raw.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        return raw;
    }
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        return QString::number(qint64(value));
    }
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

/// The state of the walk through a sheet part.
struct SheetWalk {
    const QStringList &shared;
    QHash<quint64, QString> &cells;
    QList<qint64> &rowNumbers;
    qint64 rows = 0;
    qint64 columns = 0;
    QString *why;

    qint64 row = 0;    // the current row
    qint64 column = 0; // the last cell's column in it
    bool inCell = false;
    QString type;
    QString value;   // of <v>
    QString inline_; // of <is>
    bool hasValue = false;
    bool hasInline = false;
    int textDepth = 0; // inside a <t> of <is> (not of a phonetic run)
    bool inPhonetic = false;
    bool inV = false;

    bool fail(const QString &text) {
        if (why != nullptr) {
            *why = text;
        }
        return false;
    }

    bool start(QXmlStreamReader &xml) {
        const QStringView name = xml.name();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (name == QLatin1String("row")) {
            const QStringView r = attributes.value(QLatin1String("r"));
            bool ok = true;
            row = r.isEmpty() ? row + 1 : r.toLongLong(&ok);
            if (!ok || row < 1 || row > XlsxPart::kMaxRow) {
                return fail(QStringLiteral("a row number is out of range"));
            }
            column = 0;
        } else if (name == QLatin1String("c")) {
            const QStringView r = attributes.value(QLatin1String("r"));
            if (r.isEmpty()) {
                ++column;
            } else {
                const auto reference = XlsxPart::cellReference(r);
                if (!reference) {
                    return fail(QStringLiteral("a cell reference is out of range"));
                }
                row = reference->first;
                column = reference->second;
            }
            if (row < 1 || column > XlsxPart::kMaxColumn) {
                return fail(QStringLiteral("a cell lies outside the sheet"));
            }
            inCell = true;
            type = attributes.value(QLatin1String("t")).toString();
            value.clear();
            inline_.clear();
            hasValue = hasInline = false;
        } else if (inCell && name == QLatin1String("v")) {
            inV = true;
            hasValue = true;
        } else if (inCell && name == QLatin1String("rPh")) {
            inPhonetic = true;
        } else if (inCell && name == QLatin1String("t") && !inPhonetic) {
            ++textDepth;
            hasInline = true;
        } else if (name == QLatin1String("col")) {
            bool ok = false;
            const qint64 last = attributes.value(QLatin1String("max")).toLongLong(&ok);
            if (ok && last >= 1) {
                columns = qMax(columns, qMin(last, XlsxPart::kMaxColumn));
            }
        }
        return true;
    }

    bool end(QXmlStreamReader &xml) {
        const QStringView name = xml.name();
        if (name == QLatin1String("v")) {
            inV = false;
        } else if (name == QLatin1String("rPh")) {
            inPhonetic = false;
        } else if (name == QLatin1String("t") && textDepth > 0) {
            --textDepth;
        } else if (name == QLatin1String("c") && inCell) {
            inCell = false;
            return store();
        }
        return true;
    }

    void text(QXmlStreamReader &xml) {
        if (inV) {
            value.append(xml.text());
        } else if (textDepth > 0) {
            inline_.append(xml.text());
        }
    }

    bool store() {
        std::optional<QString> text;
        if (type == QLatin1String("inlineStr")) {
            if (hasInline) {
                text = XlsxPart::unescape(inline_);
            }
        } else if (!hasValue) {
            // A styled cell without a value, or a formula without a cached result.
        } else if (type == QLatin1String("s")) {
            bool ok = false;
            const qint64 index = value.trimmed().toLongLong(&ok);
            if (!ok || index < 0 || index >= shared.size()) {
                return fail(QStringLiteral("a cell names a shared string that does not exist"));
            }
            text = shared[index];
        } else if (type == QLatin1String("str")) {
            text = XlsxPart::unescape(value);
        } else if (type == QLatin1String("b")) {
            text = value.trimmed() == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        } else if (type == QLatin1String("e") || type == QLatin1String("d")) {
            text = value;
        } else {
            text = numberText(value);
        }
        if (!text) {
            return true;
        }
        if (cells.size() >= XlsxWorksheet::kMaxCells) {
            return fail(QStringLiteral("the sheet has too many cells"));
        }
        cells.insert(XlsxWorksheet::key(row, column), *text);
        if (rowNumbers.isEmpty() || rowNumbers.last() != row) {
            rowNumbers.append(row);
        }
        rows = qMax(rows, row);
        columns = qMax(columns, column);
        return true;
    }
};

} // namespace

std::optional<QString> XlsxWorksheet::cellString(QStringView reference) const {
    const auto cell = XlsxPart::cellReference(reference);
    return cell ? cellString(cell->first, cell->second) : std::nullopt;
}

std::optional<QString> XlsxWorksheet::cellString(qint64 row, qint64 column) const {
    const auto found = m_cells.constFind(key(row, column));
    if (found == m_cells.constEnd()) {
        return std::nullopt;
    }
    return found.value();
}

std::optional<XlsxWorksheet> XlsxWorksheet::read(ZipReader &zip, const QString &part,
                                                 const QStringList &sharedStrings, QString *why) {
    XlsxWorksheet sheet;
    SheetWalk walk{sharedStrings, sheet.m_cells, sheet.m_rowNumbers, 0, 0, why};
    const bool read = XlsxPart::parse(
        zip, part,
        [&](QXmlStreamReader &xml) {
            switch (xml.tokenType()) {
            case QXmlStreamReader::StartElement:
                return walk.start(xml);
            case QXmlStreamReader::EndElement:
                return walk.end(xml);
            case QXmlStreamReader::Characters:
                walk.text(xml);
                return true;
            default:
                return true;
            }
        },
        why);
    if (!read) {
        return std::nullopt;
    }
    // Rows may come out of order in a hand-made part; the walk wants them ascending and once each.
    std::sort(sheet.m_rowNumbers.begin(), sheet.m_rowNumbers.end());
    sheet.m_rowNumbers.erase(std::unique(sheet.m_rowNumbers.begin(), sheet.m_rowNumbers.end()),
                             sheet.m_rowNumbers.end());
    sheet.m_rows = walk.rows;
    sheet.m_columns = walk.columns;
    return sheet;
}

} // namespace velmora
