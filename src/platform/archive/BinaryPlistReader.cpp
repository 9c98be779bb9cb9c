// The reader of binary property lists ("bplist00"): a header, the objects, a table of their offsets and a
// trailer of 32 bytes that says where the table is and how wide its entries and the references are.
#include "platform/archive/PropertyList.h"

#include <QSet>

#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

namespace velmora::PropertyList {

namespace {

constexpr quint64 kHeaderSize = 8;
constexpr quint64 kTrailerSize = 32;

class BinaryReader {
public:
    explicit BinaryReader(const QByteArray &bytes)
        : m_data(reinterpret_cast<const uchar *>(bytes.constData())),
          m_size(static_cast<quint64>(bytes.size())) {}

    std::optional<PlistValue> run() {
        if (!readTrailer()) {
            return std::nullopt;
        }
        PlistValue top;
        if (!parse(m_top, 0, &top)) {
            return std::nullopt;
        }
        return top;
    }

    [[nodiscard]] const QString &why() const { return m_why; }

private:
    bool fail(const char *reason) {
        if (m_why.isEmpty()) {
            m_why = QStringLiteral("does not decode: ") + QLatin1String(reason);
        }
        return false;
    }

    // Big-endian unsigned of 1 to 8 bytes; the caller has checked that they lie inside the input.
    [[nodiscard]] quint64 unsignedAt(quint64 pos, quint64 width) const {
        quint64 value = 0;
        for (quint64 i = 0; i < width; ++i) {
            value = (value << 8) | m_data[pos + i];
        }
        return value;
    }

    // True when `length` bytes from `pos` lie before the trailer.
    [[nodiscard]] bool fits(quint64 pos, quint64 length) const {
        return pos <= m_limit && length <= m_limit - pos;
    }

    bool readTrailer() {
        if (m_size < kHeaderSize + 1 + kTrailerSize) {
            return fail("too short for a binary property list");
        }
        if (std::memcmp(m_data, "bplist00", kHeaderSize) != 0) {
            return fail("not a binary property list");
        }
        m_limit = m_size - kTrailerSize;
        const quint64 t = m_limit;
        m_offsetSize = m_data[t + 6];
        m_refSize = m_data[t + 7];
        m_count = unsignedAt(t + 8, 8);
        m_top = unsignedAt(t + 16, 8);
        m_table = unsignedAt(t + 24, 8);
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_refSize < 1 || m_refSize > 8) {
            return fail("impossible offset or reference size");
        }
        if (m_count < 1 || m_count > m_limit - kHeaderSize || m_top >= m_count) {
            return fail("impossible object count");
        }
        if (m_table < kHeaderSize + 1 || m_count > (m_limit / m_offsetSize) ||
            !fits(m_table, m_count * m_offsetSize)) {
            return fail("offset table outside the file");
        }
        m_onPath.assign(m_count, false);
        // A list without shared containers expands to at most one value per reference; allow some sharing.
        m_budget = 2 * (m_limit / m_refSize) + 16;
        return true;
    }

    bool offsetOf(quint64 index, quint64 *offset) {
        if (index >= m_count) {
            return fail("reference past the last object");
        }
        *offset = unsignedAt(m_table + index * m_offsetSize, m_offsetSize);
        if (*offset < kHeaderSize || *offset >= m_limit) {
            return fail("object offset outside the file");
        }
        return true;
    }

    // The length that follows a marker: its low nibble, or an integer object when the nibble is 15.
    bool readLength(quint8 nibble, quint64 *pos, quint64 *length) {
        if (nibble != 0xF) {
            *length = nibble;
            return true;
        }
        if (!fits(*pos, 1)) {
            return fail("truncated length");
        }
        const quint8 marker = m_data[*pos];
        const quint64 width = quint64(1) << (marker & 0xF);
        if ((marker & 0xF0) != 0x10 || width > 8 || !fits(*pos + 1, width)) {
            return fail("malformed length");
        }
        *length = unsignedAt(*pos + 1, width);
        *pos += 1 + width;
        if (*length > m_limit) {
            return fail("length beyond the end of the file");
        }
        return true;
    }

    bool parseInteger(quint8 nibble, quint64 pos, PlistValue *out) {
        if (nibble > 4 || !fits(pos, quint64(1) << nibble)) {
            return fail("malformed integer");
        }
        const quint64 width = quint64(1) << nibble;
        if (width < 8) {
            *out = PlistValue(static_cast<qint64>(unsignedAt(pos, width)));
        } else if (width == 8) {
            *out = PlistValue(static_cast<qint64>(unsignedAt(pos, 8)));
        } else {
            // Sixteen bytes hold unsigned 64-bit values; anything wider does not fit our integers.
            const quint64 high = unsignedAt(pos, 8);
            const quint64 low = unsignedAt(pos + 8, 8);
            if (high == 0) {
                *out = PlistValue(low);
            } else if (high == ~quint64(0) && (low >> 63) != 0) {
                *out = PlistValue(static_cast<qint64>(low));
            } else {
                return fail("integer too large");
            }
        }
        return true;
    }

    bool parseReal(quint8 marker, quint64 pos, PlistValue *out) {
        if ((marker == 0x22 || marker == 0x23 || marker == 0x33) && fits(pos, marker == 0x22 ? 4 : 8)) {
            double value = 0;
            if (marker == 0x22) {
                value = std::bit_cast<float>(static_cast<quint32>(unsignedAt(pos, 4)));
            } else {
                value = std::bit_cast<double>(unsignedAt(pos, 8));
            }
            *out = marker == 0x33 ? PlistValue::dateFromReference(value) : PlistValue(value);
            return true;
        }
        return fail("malformed real or date");
    }

    bool parseString(quint8 kind, quint64 length, quint64 pos, PlistValue *out) {
        const quint64 bytes = kind == 0x6 ? length * 2 : length;
        if (length > m_limit || !fits(pos, bytes)) {
            return fail("string beyond the end of the file");
        }
        const char *start = reinterpret_cast<const char *>(m_data + pos);
        const auto size = static_cast<qsizetype>(length);
        if (kind == 0x4) {
            *out = PlistValue(QByteArray(start, size));
        } else if (kind == 0x5) {
            *out = PlistValue(QString::fromLatin1(start, size));
        } else if (kind == 0x7) {
            *out = PlistValue(QString::fromUtf8(start, size));
        } else {
            QString text(size, Qt::Uninitialized);
            for (qsizetype i = 0; i < size; ++i) {
                text[i] = QChar(static_cast<char16_t>(unsignedAt(pos + 2 * static_cast<quint64>(i), 2)));
            }
            *out = PlistValue(text);
        }
        return true;
    }

    bool parseContainer(quint64 index, quint8 kind, quint64 length, quint64 pos, int depth, PlistValue *out) {
        const quint64 refs = kind == 0xD ? 2 * length : length;
        if (length > m_limit / m_refSize || !fits(pos, refs * m_refSize)) {
            return fail("container beyond the end of the file");
        }
        if (depth >= kMaxDepth) {
            return fail("nested too deeply");
        }
        if (m_onPath[index]) {
            return fail("a container holds itself");
        }
        m_onPath[index] = true;
        bool ok = true;
        if (kind == 0xA) {
            PlistValue::Array items;
            items.reserve(static_cast<qsizetype>(length));
            for (quint64 i = 0; ok && i < length; ++i) {
                PlistValue item;
                ok = parse(unsignedAt(pos + i * m_refSize, m_refSize), depth + 1, &item);
                items.append(item);
            }
            *out = PlistValue(items);
        } else {
            PlistValue::Dictionary entries;
            for (quint64 i = 0; ok && i < length; ++i) {
                PlistValue key;
                PlistValue item;
                ok = parse(unsignedAt(pos + i * m_refSize, m_refSize), depth + 1, &key) &&
                     parse(unsignedAt(pos + (length + i) * m_refSize, m_refSize), depth + 1, &item);
                if (ok && !key.isString()) {
                    ok = fail("a dictionary key is not a string");
                } else if (ok && entries.contains(key.toString())) {
                    ok = fail("a dictionary key appears twice");
                }
                entries.insert(key.toString(), item);
            }
            *out = PlistValue(entries);
        }
        m_onPath[index] = false;
        return ok;
    }

    bool parse(quint64 index, int depth, PlistValue *out) {
        if (--m_budget < 0) {
            return fail("shared entries expand far beyond the size of the file");
        }
        quint64 pos = 0;
        if (!offsetOf(index, &pos)) {
            return false;
        }
        const quint8 marker = m_data[pos++];
        const quint8 kind = marker >> 4;
        const quint8 nibble = marker & 0xF;
        quint64 length = 0;
        switch (kind) {
        case 0x0:
            if (marker == 0x08 || marker == 0x09) {
                *out = PlistValue(marker == 0x09);
                return true;
            }
            return fail("unknown marker");
        case 0x1:
            return parseInteger(nibble, pos, out);
        case 0x2:
        case 0x3:
            return parseReal(marker, pos, out);
        case 0x4:
        case 0x5:
        case 0x6:
        case 0x7:
            return readLength(nibble, &pos, &length) && parseString(kind, length, pos, out);
        case 0x8: {
            const quint64 width = quint64(nibble) + 1;
            if (width > 8 || !fits(pos, width)) {
                return fail("malformed UID");
            }
            const quint64 value = unsignedAt(pos, width);
            if (value > 0xFFFFFFFFu) {
                return fail("UID too large");
            }
            *out = PlistValue::uid(static_cast<quint32>(value));
            return true;
        }
        case 0xA:
        case 0xD:
            return readLength(nibble, &pos, &length) && parseContainer(index, kind, length, pos, depth, out);
        default:
            return fail("unknown marker");
        }
    }

    const uchar *m_data;
    quint64 m_size;
    quint64 m_limit = 0;
    quint64 m_offsetSize = 0;
    quint64 m_refSize = 0;
    quint64 m_count = 0;
    quint64 m_top = 0;
    quint64 m_table = 0;
    qint64 m_budget = 0;
    std::vector<bool> m_onPath;
    QString m_why;
};

} // namespace

std::optional<PlistValue> readBinary(const QByteArray &bytes, QString *why) {
    BinaryReader reader(bytes);
    std::optional<PlistValue> result = reader.run();
    if (why) {
        *why = result ? QString() : reader.why();
    }
    return result;
}

} // namespace velmora::PropertyList
