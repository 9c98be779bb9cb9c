// The writer of binary property lists. Objects are numbered depth first, the top object being 0; equal
// scalars share one object, as the readers of this format expect from its usual writers.
#include "platform/archive/PropertyList.h"

#include <QHash>

#include <bit>
#include <vector>

namespace velmora::PropertyList {

namespace {

void appendBigEndian(QByteArray &out, quint64 value, int width) {
    for (int shift = (width - 1) * 8; shift >= 0; shift -= 8) {
        out.append(static_cast<char>((value >> shift) & 0xFF));
    }
}

int widthFor(quint64 value) {
    if (value <= 0xFF) {
        return 1;
    }
    if (value <= 0xFFFF) {
        return 2;
    }
    return value <= 0xFFFFFFFFu ? 4 : 8;
}

void appendMarker(QByteArray &out, quint8 kind, quint64 length) {
    if (length < 15) {
        out.append(static_cast<char>((kind << 4) | length));
        return;
    }
    out.append(static_cast<char>((kind << 4) | 0xF));
    const int width = widthFor(length);
    out.append(static_cast<char>(0x10 | std::countr_zero(static_cast<unsigned>(width))));
    appendBigEndian(out, length, width);
}

QByteArray encodeScalar(const PlistValue &value) {
    QByteArray out;
    switch (value.type()) {
    case PlistValue::Type::Boolean:
        out.append(value.toBool() ? '\x09' : '\x08');
        break;
    case PlistValue::Type::Integer: {
        const qint64 signedValue = value.toInteger();
        if (value.isBigUnsigned()) {
            out.append('\x14');
            appendBigEndian(out, 0, 8);
            appendBigEndian(out, value.toUnsigned(), 8);
        } else if (signedValue < 0) {
            out.append('\x13');
            appendBigEndian(out, static_cast<quint64>(signedValue), 8);
        } else {
            const int width = widthFor(static_cast<quint64>(signedValue));
            out.append(static_cast<char>(0x10 | std::countr_zero(static_cast<unsigned>(width))));
            appendBigEndian(out, static_cast<quint64>(signedValue), width);
        }
        break;
    }
    case PlistValue::Type::Real:
        out.append('\x23');
        appendBigEndian(out, std::bit_cast<quint64>(value.toReal()), 8);
        break;
    case PlistValue::Type::Date:
        out.append('\x33');
        appendBigEndian(out, std::bit_cast<quint64>(value.secondsSince2001()), 8);
        break;
    case PlistValue::Type::Data: {
        const QByteArray data = value.toData();
        appendMarker(out, 0x4, static_cast<quint64>(data.size()));
        out.append(data);
        break;
    }
    case PlistValue::Type::String: {
        const QString text = value.toString();
        bool ascii = true;
        for (const QChar c : text) {
            ascii = ascii && c.unicode() < 0x80;
        }
        appendMarker(out, ascii ? 0x5 : 0x6, static_cast<quint64>(text.size()));
        for (const QChar c : text) {
            if (ascii) {
                out.append(static_cast<char>(c.unicode()));
            } else {
                appendBigEndian(out, c.unicode(), 2);
            }
        }
        break;
    }
    case PlistValue::Type::Uid: {
        const quint32 uid = value.toUid();
        const int width = widthFor(uid);
        out.append(static_cast<char>(0x80 | (width - 1)));
        appendBigEndian(out, uid, width);
        break;
    }
    default:
        break;
    }
    return out;
}

class BinaryWriter {
public:
    QByteArray run(const PlistValue &top) {
        if (!add(top, 0)) {
            return {};
        }
        const quint64 count = m_objects.size();
        const int refSize = widthFor(count - 1);
        QByteArray out("bplist00");
        std::vector<quint64> offsets;
        offsets.reserve(count);
        for (const Object &object : m_objects) {
            offsets.push_back(static_cast<quint64>(out.size()));
            if (object.kind == 0) {
                out.append(object.scalar);
                continue;
            }
            appendMarker(out, object.kind, object.kind == 0xD ? object.refs.size() / 2 : object.refs.size());
            for (quint64 ref : object.refs) {
                appendBigEndian(out, ref, refSize);
            }
        }
        const quint64 table = static_cast<quint64>(out.size());
        const int offsetSize = widthFor(offsets.back());
        for (quint64 offset : offsets) {
            appendBigEndian(out, offset, offsetSize);
        }
        out.append(QByteArray(6, '\0'));
        out.append(static_cast<char>(offsetSize));
        out.append(static_cast<char>(refSize));
        appendBigEndian(out, count, 8);
        appendBigEndian(out, 0, 8);
        appendBigEndian(out, table, 8);
        return out;
    }

private:
    struct Object {
        quint8 kind = 0; // 0 for a scalar, else the marker of an array (0xA) or dictionary (0xD)
        QByteArray scalar;
        std::vector<quint64> refs;
    };

    // Adds the value and what it holds; false for an invalid value or one nested too deeply.
    bool add(const PlistValue &value, int depth, quint64 *index = nullptr) {
        const PlistValue::Type type = value.type();
        if (type == PlistValue::Type::Invalid || depth > kMaxDepth) {
            return false;
        }
        if (type != PlistValue::Type::Array && type != PlistValue::Type::Dictionary) {
            const QByteArray scalar = encodeScalar(value);
            auto found = m_scalars.constFind(scalar);
            if (found == m_scalars.constEnd()) {
                found = m_scalars.insert(scalar, m_objects.size());
                m_objects.push_back(Object{0, scalar, {}});
            }
            if (index) {
                *index = found.value();
            }
            return true;
        }
        const quint64 self = m_objects.size();
        if (index) {
            *index = self;
        }
        m_objects.push_back(Object{static_cast<quint8>(type == PlistValue::Type::Array ? 0xA : 0xD), {}, {}});
        std::vector<quint64> refs;
        if (type == PlistValue::Type::Array) {
            for (const PlistValue &item : value.toArray()) {
                quint64 ref = 0;
                if (!add(item, depth + 1, &ref)) {
                    return false;
                }
                refs.push_back(ref);
            }
        } else {
            const PlistValue::Dictionary &entries = value.toDictionary();
            std::vector<quint64> values;
            for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
                quint64 key = 0;
                quint64 item = 0;
                if (!add(PlistValue(it.key()), depth + 1, &key) || !add(it.value(), depth + 1, &item)) {
                    return false;
                }
                refs.push_back(key);
                values.push_back(item);
            }
            refs.insert(refs.end(), values.begin(), values.end());
        }
        m_objects[self].refs = std::move(refs);
        return true;
    }

    std::vector<Object> m_objects;
    QHash<QByteArray, quint64> m_scalars;
};

} // namespace

QByteArray writeBinary(const PlistValue &value) {
    return BinaryWriter().run(value);
}

} // namespace velmora::PropertyList
