// XML property lists: read so that lists written by other tools (Python's plistlib among them) load, and
// written for people to read. A dictionary {"CF$UID": n} is the XML form of a keyed archive's reference.
#include "platform/archive/PropertyList.h"

#include <QTimeZone>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace velmora::PropertyList {

namespace {

const QString kUidKey = QStringLiteral("CF$UID");

class XmlReader {
public:
    explicit XmlReader(const QByteArray &bytes) : m_xml(bytes) {}

    std::optional<PlistValue> run() {
        if (!nextElement() || m_xml.name() != QLatin1String("plist")) {
            fail("no plist element");
            return std::nullopt;
        }
        PlistValue top;
        if (!nextElement() || !parse(0, &top)) {
            fail("malformed value");
            return std::nullopt;
        }
        // Nothing but the end of the plist element may follow the one value.
        if (nextElement() || m_xml.hasError()) {
            fail("more than one top value");
            return std::nullopt;
        }
        return top;
    }

    [[nodiscard]] const QString &why() const { return m_why; }

private:
    bool fail(const QString &reason) {
        if (m_why.isEmpty()) {
            m_why = QStringLiteral("does not decode: ") + reason;
        }
        return false;
    }

    // Moves to the next start element of the current level; false at an end element or the end of input.
    bool nextElement() {
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::StartElement:
                return true;
            case QXmlStreamReader::EndElement:
                return false;
            case QXmlStreamReader::Characters:
                if (!m_xml.isWhitespace()) {
                    return fail(QStringLiteral("text between elements"));
                }
                break;
            default:
                break;
            }
        }
        return false;
    }

    bool text(QString *out) {
        *out = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        return !m_xml.hasError() || fail(m_xml.errorString());
    }

    bool parseInteger(const QString &raw, PlistValue *out) {
        const QString trimmed = raw.trimmed();
        bool ok = false;
        if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
            const quint64 value = trimmed.mid(2).toULongLong(&ok, 16);
            *out = PlistValue(value);
        } else if (trimmed.startsWith(QLatin1Char('-'))) {
            *out = PlistValue(trimmed.toLongLong(&ok));
        } else {
            *out = PlistValue(trimmed.toULongLong(&ok));
        }
        return ok || fail(QStringLiteral("malformed integer"));
    }

    bool parseReal(const QString &raw, PlistValue *out) {
        const QString trimmed = raw.trimmed().toLower();
        bool ok = true;
        double value = 0;
        if (trimmed == QLatin1String("nan")) {
            value = std::nan("");
        } else if (trimmed == QLatin1String("inf") || trimmed == QLatin1String("+inf")) {
            value = INFINITY;
        } else if (trimmed == QLatin1String("-inf")) {
            value = -INFINITY;
        } else {
            value = trimmed.toDouble(&ok);
        }
        *out = PlistValue(value);
        return ok || fail(QStringLiteral("malformed real"));
    }

    bool parseContainer(bool dictionary, int depth, PlistValue *out) {
        if (depth >= kMaxDepth) {
            return fail(QStringLiteral("nested too deeply"));
        }
        PlistValue::Array items;
        PlistValue::Dictionary entries;
        while (nextElement()) {
            QString key;
            if (dictionary) {
                if (m_xml.name() != QLatin1String("key") || !text(&key)) {
                    return fail(QStringLiteral("a dictionary entry without a key"));
                }
                if (entries.contains(key)) {
                    return fail(QStringLiteral("a dictionary key appears twice"));
                }
                if (!nextElement()) {
                    return fail(QStringLiteral("a key without a value"));
                }
            }
            PlistValue item;
            if (!parse(depth + 1, &item)) {
                return false;
            }
            if (dictionary) {
                entries.insert(key, item);
            } else {
                items.append(item);
            }
        }
        if (m_xml.hasError()) {
            return fail(m_xml.errorString());
        }
        if (!dictionary) {
            *out = PlistValue(items);
        } else if (entries.size() == 1 && entries.first().isInteger() && entries.firstKey() == kUidKey &&
                   entries.first().toUnsigned() <= 0xFFFFFFFFu) {
            *out = PlistValue::uid(static_cast<quint32>(entries.first().toUnsigned()));
        } else {
            *out = PlistValue(entries);
        }
        return true;
    }

    // Reads the element the reader stands on, through its end element.
    bool parse(int depth, PlistValue *out) {
        const QStringView name = m_xml.name();
        QString raw;
        if (name == QLatin1String("dict") || name == QLatin1String("array")) {
            return parseContainer(name == QLatin1String("dict"), depth, out);
        }
        if (name == QLatin1String("true") || name == QLatin1String("false")) {
            *out = PlistValue(name == QLatin1String("true"));
            return text(&raw);
        }
        const QString element = name.toString();
        if (!text(&raw)) {
            return false;
        }
        if (element == QLatin1String("string")) {
            *out = PlistValue(raw);
            return true;
        }
        if (element == QLatin1String("integer")) {
            return parseInteger(raw, out);
        }
        if (element == QLatin1String("real")) {
            return parseReal(raw, out);
        }
        if (element == QLatin1String("data")) {
            const auto decoded = QByteArray::fromBase64Encoding(raw.toLatin1().simplified().replace(' ', ""),
                                                                QByteArray::AbortOnBase64DecodingErrors);
            *out = PlistValue(decoded.decoded);
            return decoded.decodingStatus == QByteArray::Base64DecodingStatus::Ok ||
                   fail(QStringLiteral("malformed data"));
        }
        if (element == QLatin1String("date")) {
            const QDateTime date = QDateTime::fromString(raw.trimmed(), Qt::ISODate);
            *out = PlistValue::date(date);
            return date.isValid() || fail(QStringLiteral("malformed date"));
        }
        return fail(QStringLiteral("unknown element ") + element);
    }

    QXmlStreamReader m_xml;
    QString m_why;
};

void writeValue(QXmlStreamWriter &xml, const PlistValue &value) {
    switch (value.type()) {
    case PlistValue::Type::Invalid:
        break;
    case PlistValue::Type::Boolean:
        xml.writeEmptyElement(value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
        break;
    case PlistValue::Type::Integer:
        xml.writeTextElement(QStringLiteral("integer"), value.isBigUnsigned()
                                                            ? QString::number(value.toUnsigned())
                                                            : QString::number(value.toInteger()));
        break;
    case PlistValue::Type::Real:
        xml.writeTextElement(QStringLiteral("real"), QString::number(value.toReal(), 'g', 17));
        break;
    case PlistValue::Type::Date:
        xml.writeTextElement(QStringLiteral("date"),
                             value.toDateTime().toTimeZone(QTimeZone::utc()).toString(Qt::ISODate));
        break;
    case PlistValue::Type::Data:
        xml.writeTextElement(QStringLiteral("data"), QString::fromLatin1(value.toData().toBase64()));
        break;
    case PlistValue::Type::String:
        xml.writeTextElement(QStringLiteral("string"), value.toString());
        break;
    case PlistValue::Type::Uid:
        xml.writeStartElement(QStringLiteral("dict"));
        xml.writeTextElement(QStringLiteral("key"), kUidKey);
        xml.writeTextElement(QStringLiteral("integer"), QString::number(value.toUid()));
        xml.writeEndElement();
        break;
    case PlistValue::Type::Array:
        xml.writeStartElement(QStringLiteral("array"));
        for (const PlistValue &item : value.toArray()) {
            writeValue(xml, item);
        }
        xml.writeEndElement();
        break;
    case PlistValue::Type::Dictionary: {
        xml.writeStartElement(QStringLiteral("dict"));
        const PlistValue::Dictionary &entries = value.toDictionary();
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            xml.writeTextElement(QStringLiteral("key"), it.key());
            writeValue(xml, it.value());
        }
        xml.writeEndElement();
        break;
    }
    }
}

} // namespace

std::optional<PlistValue> readXml(const QByteArray &bytes, QString *why) {
    XmlReader reader(bytes);
    std::optional<PlistValue> result = reader.run();
    if (why) {
        *why = result ? QString() : reader.why();
    }
    return result;
}

QByteArray writeXml(const PlistValue &value) {
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                                "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
    xml.writeStartElement(QStringLiteral("plist"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    writeValue(xml, value);
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

std::optional<PlistValue> read(const QByteArray &bytes, QString *why) {
    if (bytes.startsWith("bplist")) {
        return readBinary(bytes, why);
    }
    return readXml(bytes, why);
}

} // namespace velmora::PropertyList
