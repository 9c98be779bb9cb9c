#include "platform/archive/PropertyList.h"

#include "support/Python.h"

#include <QRandomGenerator>
#include <QTimeZone>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

using Dict = PlistValue::Dictionary;
using Array = PlistValue::Array;

PlistValue everyKind() {
    return PlistValue(Dict{
        {QStringLiteral("ascii"), PlistValue(QStringLiteral("a string longer than fifteen characters"))},
        {QStringLiteral("unicode"), PlistValue(QStringLiteral("你好，世界 👋🏽 café"))},
        {QStringLiteral("empty"), PlistValue(QString())},
        {QStringLiteral("true"), PlistValue(true)},
        {QStringLiteral("false"), PlistValue(false)},
        {QStringLiteral("small"), PlistValue(7)},
        {QStringLiteral("wide"), PlistValue(qint64(1) << 40)},
        {QStringLiteral("negative"), PlistValue(qint64(-123456789))},
        {QStringLiteral("largest"), PlistValue(std::numeric_limits<quint64>::max())},
        {QStringLiteral("real"), PlistValue(3.25)},
        {QStringLiteral("date"),
         PlistValue::date(QDateTime(QDate(2025, 10, 26), QTime(1, 30), QTimeZone::utc()))},
        {QStringLiteral("data"), PlistValue(QByteArray(300, '\xAB'))},
        {QStringLiteral("list"), PlistValue(Array{PlistValue(1), PlistValue(QStringLiteral("x")),
                                                  PlistValue(Array{}), PlistValue(Dict{})})},
        {QStringLiteral("uid"), PlistValue::uid(70000)},
    });
}

TEST(PropertyList, EveryKindRoundTripsInBothFormats) {
    const PlistValue value = everyKind();
    const std::optional<PlistValue> binary = PropertyList::read(PropertyList::writeBinary(value));
    ASSERT_TRUE(binary.has_value());
    EXPECT_TRUE(*binary == value);
    const std::optional<PlistValue> xml = PropertyList::read(PropertyList::writeXml(value));
    ASSERT_TRUE(xml.has_value());
    EXPECT_TRUE(*xml == value);
    EXPECT_EQ(binary->value(QStringLiteral("largest")).toUnsigned(), std::numeric_limits<quint64>::max());
    EXPECT_EQ(PropertyList::writeBinary(*binary), PropertyList::writeBinary(value));
}

// Python reads our binary list: it prints some values itself and writes the whole list back, which we read.
TEST(PropertyList, PythonReadsWhatWeWrite) {
    const PlistValue value = everyKind();
    const std::optional<QByteArray> out = test::runPython(QStringLiteral(R"(
import plistlib, sys
d = plistlib.loads(sys.stdin.buffer.read())
print(d["unicode"].encode("utf-8").hex(), d["largest"], d["negative"], d["uid"].data, d["date"].isoformat(),
      len(d["data"]))
sys.stdout.flush()
sys.stdout.buffer.write(plistlib.dumps(d, fmt=plistlib.FMT_BINARY))
)"),
                                                          PropertyList::writeBinary(value));
    ASSERT_TRUE(out.has_value());
    const qsizetype lineEnd = out->indexOf('\n');
    const QByteArray expected = QStringLiteral("你好，世界 👋🏽 café").toUtf8().toHex() +
                                " 18446744073709551615 -123456789 70000 2025-10-26T01:30:00 300";
    EXPECT_EQ(out->left(lineEnd), expected);
    const std::optional<PlistValue> back = PropertyList::read(out->mid(lineEnd + 1));
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(*back == value);
}

TEST(PropertyList, WeReadWhatPythonWrites) {
    const std::optional<QByteArray> out = test::runPython(QStringLiteral(R"(
import plistlib, sys, datetime
d = {"text": "表情 😀", "n": -5, "big": 2**64 - 1, "r": 0.5, "yes": True, "bytes": b"\x00\x01",
     "when": datetime.datetime(2024, 2, 29, 12, 0, 0), "list": [1, [2, {"k": "v"}]]}
xml = plistlib.dumps(d, fmt=plistlib.FMT_XML)
d["ref"] = plistlib.UID(3)
binary = plistlib.dumps(d, fmt=plistlib.FMT_BINARY)
sys.stdout.buffer.write(len(xml).to_bytes(4, "big") + xml + binary)
)"));
    ASSERT_TRUE(out.has_value());
    const qsizetype xmlSize = qFromBigEndian<quint32>(out->constData());
    Dict expected{
        {QStringLiteral("text"), PlistValue(QStringLiteral("表情 😀"))},
        {QStringLiteral("n"), PlistValue(-5)},
        {QStringLiteral("big"), PlistValue(std::numeric_limits<quint64>::max())},
        {QStringLiteral("r"), PlistValue(0.5)},
        {QStringLiteral("yes"), PlistValue(true)},
        {QStringLiteral("bytes"), PlistValue(QByteArray("\x00\x01", 2))},
        {QStringLiteral("when"),
         PlistValue::date(QDateTime(QDate(2024, 2, 29), QTime(12, 0), QTimeZone::utc()))},
        {QStringLiteral("list"),
         PlistValue(Array{
             PlistValue(1),
             PlistValue(Array{PlistValue(2),
                              PlistValue(Dict{{QStringLiteral("k"), PlistValue(QStringLiteral("v"))}})})})},
    };
    const std::optional<PlistValue> xml = PropertyList::read(out->mid(4, xmlSize));
    ASSERT_TRUE(xml.has_value());
    EXPECT_TRUE(*xml == PlistValue(expected));
    expected.insert(QStringLiteral("ref"), PlistValue::uid(3));
    const std::optional<PlistValue> binary = PropertyList::read(out->mid(4 + xmlSize));
    ASSERT_TRUE(binary.has_value());
    EXPECT_TRUE(*binary == PlistValue(expected));
}

// A binary list made by hand: each object's encoded bytes (references 4 bytes wide), the top object first.
QByteArray rawList(const QList<QByteArray> &objects, quint64 top = 0) {
    QByteArray out("bplist00");
    QList<quint64> offsets;
    for (const QByteArray &object : objects) {
        offsets.append(static_cast<quint64>(out.size()));
        out.append(object);
    }
    const quint64 table = static_cast<quint64>(out.size());
    for (quint64 offset : offsets) {
        for (int shift = 56; shift >= 0; shift -= 8) {
            out.append(static_cast<char>((offset >> shift) & 0xFF));
        }
    }
    out.append(QByteArray(6, '\0'));
    out.append('\x08');
    out.append('\x04');
    for (quint64 field : {static_cast<quint64>(objects.size()), top, table}) {
        for (int shift = 56; shift >= 0; shift -= 8) {
            out.append(static_cast<char>((field >> shift) & 0xFF));
        }
    }
    return out;
}

QByteArray ref(quint32 index) {
    const quint32 big = qToBigEndian(index);
    return QByteArray(reinterpret_cast<const char *>(&big), 4);
}

// Arrays of `width` references each, every one to the next array; the last object is `true`.
QByteArray chain(int length, int width) {
    QList<QByteArray> objects;
    for (int i = 0; i < length; ++i) {
        QByteArray object(1, static_cast<char>(0xA0 | width));
        for (int j = 0; j < width; ++j) {
            object += ref(static_cast<quint32>(i + 1));
        }
        objects.append(object);
    }
    objects.append(QByteArray(1, '\x09'));
    return rawList(objects);
}

QByteArray deepXml(int depth) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + QByteArray("<array>").repeated(depth) +
           QByteArray("</array>").repeated(depth) + "</plist>";
}

TEST(PropertyList, HostileListsDoNotDecode) {
    const QByteArray good = PropertyList::writeBinary(everyKind());
    QRandomGenerator random(2024);
    QByteArray noise(4096, '\0');
    random.fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    QByteArray claimsTooMuch = good;
    claimsTooMuch.replace(claimsTooMuch.size() - 24, 8, QByteArray::fromHex("0fffffffffffffff"));

    const std::pair<const char *, QByteArray> cases[] = {
        {"empty", {}},
        {"header only", "bplist00"},
        {"random after a header", "bplist00" + noise},
        {"random", noise},
        {"claims more objects than it holds", claimsTooMuch},
        {"100,000 nested arrays", chain(100000, 1)},
        {"41 arrays each holding the next twice", chain(41, 2)},
        {"an array that holds itself", rawList({QByteArray("\xA1") + ref(0)})},
        {"a reference past the end", rawList({QByteArray("\xA1") + ref(5)})},
        {"an array claiming 2^60 elements", rawList({QByteArray::fromHex("af131000000000000000")})},
        {"a key that is no string", rawList({QByteArray("\xD1") + ref(1) + ref(1), QByteArray("\x10\x01")})},
        {"100,000 nested XML arrays", deepXml(100000)},
        {"XML cut short", PropertyList::writeXml(everyKind()).left(200)},
        {"XML of another kind", "<?xml version=\"1.0\"?><html><body/></html>"},
    };
    for (const auto &[name, bytes] : cases) {
        QString why;
        EXPECT_FALSE(PropertyList::read(bytes, &why).has_value()) << name;
        EXPECT_TRUE(why.startsWith(QLatin1String("does not decode"))) << name << ": " << why.toStdString();
    }
    for (qsizetype length = 0; length < good.size(); ++length) {
        EXPECT_FALSE(PropertyList::read(good.left(length)).has_value()) << "cut at " << length;
    }
    // A damaged byte anywhere may still decode (inside a string, say), but never crashes or hangs.
    for (qsizetype at = 0; at < good.size(); ++at) {
        QByteArray damaged = good;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x5A);
        (void)PropertyList::read(damaged);
    }
}

TEST(PropertyList, SharedEntriesWithinReasonDecode) {
    // Writers store equal scalars once: a thousand references to one string are a thousand values.
    QList<QByteArray> objects{QByteArray("\xAF\x11\x03\xE8")};
    for (int i = 0; i < 1000; ++i) {
        objects[0] += ref(1);
    }
    objects.append(QByteArray("\x51") + 'x');
    const std::optional<PlistValue> value = PropertyList::read(rawList(objects));
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->toArray().size(), 1000);
}

} // namespace
} // namespace velmora
