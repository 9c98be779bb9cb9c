#include "reply/exchange/XlsxWorkbook.h"

#include "reply/exchange/XlsxPart.h"
#include "reply/exchange/ZipReader.h"

#include <QHash>

namespace velmora {

namespace {

const QString kOfficeDocument = QStringLiteral("/officeDocument");
const QString kWorksheet = QStringLiteral("/worksheet");
const QString kSharedStrings = QStringLiteral("/sharedStrings");

struct Relationship {
    QString type;
    QString target;
};

/// The relationships of a part, by id; an absent relationships part is an empty list.
std::optional<QHash<QString, Relationship>> relationships(ZipReader &zip, const QString &part, QString *why) {
    const QString rels = XlsxPart::relationshipsOf(part);
    QHash<QString, Relationship> found;
    if (zip.count(rels.toUtf8()) == 0) {
        return found;
    }
    const bool read = XlsxPart::parse(
        zip, rels,
        [&](QXmlStreamReader &xml) {
            if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")) {
                const QXmlStreamAttributes attributes = xml.attributes();
                // External targets (web addresses) are no parts of this package.
                if (attributes.value(QLatin1String("TargetMode")) != QLatin1String("External")) {
                    found.insert(attributes.value(QLatin1String("Id")).toString(),
                                 {attributes.value(QLatin1String("Type")).toString(),
                                  attributes.value(QLatin1String("Target")).toString()});
                }
            }
            return found.size() <= ZipReader::kMaxEntries;
        },
        why);
    if (!read) {
        return std::nullopt;
    }
    return found;
}

/// The relationship id of a <sheet>: "r:id" in the transitional or the strict namespace.
QString sheetRelationship(const QXmlStreamAttributes &attributes) {
    for (const QXmlStreamAttribute &attribute : attributes) {
        if (attribute.name() == QLatin1String("id") && !attribute.namespaceUri().isEmpty()) {
            return attribute.value().toString();
        }
    }
    return {};
}

bool readSharedStrings(ZipReader &zip, const QString &part, QStringList &strings, QString *why) {
    QString text;
    bool inItem = false;
    bool inPhonetic = false;
    int textDepth = 0;
    return XlsxPart::parse(
        zip, part,
        [&](QXmlStreamReader &xml) {
            const QStringView name = xml.name();
            if (xml.isStartElement()) {
                if (name == QLatin1String("si")) {
                    inItem = true;
                    text.clear();
                } else if (name == QLatin1String("rPh")) {
                    inPhonetic = true;
                } else if (inItem && !inPhonetic && name == QLatin1String("t")) {
                    ++textDepth;
                }
            } else if (xml.isEndElement()) {
                if (name == QLatin1String("si")) {
                    inItem = false;
                    if (strings.size() >= XlsxWorkbook::kMaxSharedStrings) {
                        if (why != nullptr) {
                            *why = QStringLiteral("the workbook has too many strings");
                        }
                        return false;
                    }
                    strings.append(XlsxPart::unescape(text));
                } else if (name == QLatin1String("rPh")) {
                    inPhonetic = false;
                } else if (name == QLatin1String("t") && textDepth > 0) {
                    --textDepth;
                }
            } else if (xml.isCharacters() && textDepth > 0) {
                text.append(xml.text());
            }
            return true;
        },
        why);
}

} // namespace

std::optional<XlsxWorkbook> XlsxWorkbook::open(const QString &path, QString *why) {
    std::optional<ZipReader> zip = ZipReader::open(path, why);
    if (!zip) {
        return std::nullopt;
    }
    XlsxWorkbook book;
    book.m_zip = std::make_shared<ZipReader>(std::move(*zip));
    ZipReader &package = *book.m_zip;

    QString workbook;
    const auto root = relationships(package, QString(), why);
    if (!root) {
        return std::nullopt;
    }
    for (const Relationship &relationship : *root) {
        if (relationship.type.endsWith(kOfficeDocument)) {
            workbook = XlsxPart::resolve(QString(), relationship.target).value_or(QString());
        }
    }
    if (workbook.isEmpty()) {
        workbook = QStringLiteral("xl/workbook.xml");
    }
    const auto parts = relationships(package, workbook, why);
    if (!parts) {
        return std::nullopt;
    }
    const bool listed = XlsxPart::parse(
        package, workbook,
        [&](QXmlStreamReader &xml) {
            if (xml.isStartElement() && xml.name() == QLatin1String("sheet")) {
                const Relationship sheet = parts->value(sheetRelationship(xml.attributes()));
                if (sheet.type.endsWith(kWorksheet)) {
                    if (const auto part = XlsxPart::resolve(workbook, sheet.target)) {
                        book.m_names.append(xml.attributes().value(QLatin1String("name")).toString());
                        book.m_parts.append(*part);
                    }
                }
            }
            return book.m_parts.size() <= ZipReader::kMaxEntries;
        },
        why);
    if (!listed) {
        return std::nullopt;
    }
    for (const Relationship &relationship : *parts) {
        if (relationship.type.endsWith(kSharedStrings)) {
            const auto part = XlsxPart::resolve(workbook, relationship.target);
            if (!part || !readSharedStrings(package, *part, book.m_shared, why)) {
                return std::nullopt;
            }
            break;
        }
    }
    return book;
}

std::optional<XlsxWorksheet> XlsxWorkbook::worksheet(qsizetype index, QString *why) const {
    if (index < 0 || index >= m_parts.size()) {
        if (why != nullptr) {
            *why = QStringLiteral("the workbook has no such sheet");
        }
        return std::nullopt;
    }
    return XlsxWorksheet::read(*m_zip, m_parts[index], m_shared, why);
}

} // namespace velmora
