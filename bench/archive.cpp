// Decoding keyed archives: a styled reply as stored, and hostile archives that must be refused quickly. Each
// has a floor: reading the same bytes as a property list only, without resolving a single object.
#include "platform/archive/ArchiveObject.h"
#include "platform/archive/ArchiveReader.h"
#include "platform/archive/KeyedArchiver.h"
#include "platform/archive/PropertyList.h"

#include <benchmark/benchmark.h>

namespace {

using namespace velmora;

QByteArray replyArchive() {
    AttributedText text;
    TextStyle bold;
    bold.bold = true;
    for (int i = 0; i < 50; ++i) {
        text.append(QStringLiteral("你好，世界 😀 "), bold);
        text.append(QStringLiteral("plain words between "));
    }
    text.appendPicture(QByteArray(200000, 'p'), QStringLiteral("p.png"));
    ArchiveObject reply(QStringLiteral("ReplyModel"));
    reply.encodeInteger(QStringLiteral("ID"), 1);
    reply.encodeObject(QStringLiteral("content"), text);
    reply.encodeObject(QStringLiteral("title"), QStringLiteral("title"));
    return KeyedArchiver::archive(reply);
}

// A record whose title is the first of `length` lists, each holding the next `width` times.
QByteArray nested(int length, int width) {
    PlistValue::Array objects{
        PlistValue(QStringLiteral("$null")),
        PlistValue(PlistValue::Dictionary{{QStringLiteral("$class"), PlistValue::uid(2)},
                                          {QStringLiteral("title"), PlistValue::uid(3)}}),
        PlistValue(PlistValue::Dictionary{{QStringLiteral("$classname"), PlistValue(QStringLiteral("R"))}})};
    const auto arrayClass = static_cast<quint32>(3 + length);
    for (int i = 0; i < length; ++i) {
        PlistValue::Array refs;
        for (int j = 0; j < width; ++j) {
            refs.append(PlistValue::uid(static_cast<quint32>(i + 4)));
        }
        objects.append(
            PlistValue(PlistValue::Dictionary{{QStringLiteral("$class"), PlistValue::uid(arrayClass)},
                                              {QStringLiteral("NS.objects"), PlistValue(refs)}}));
    }
    objects.append(PlistValue(
        PlistValue::Dictionary{{QStringLiteral("$classname"), PlistValue(QStringLiteral("NSArray"))}}));
    return PropertyList::writeBinary(PlistValue(PlistValue::Dictionary{
        {QStringLiteral("$archiver"), PlistValue(QStringLiteral("NSKeyedArchiver"))},
        {QStringLiteral("$version"), PlistValue(100000)},
        {QStringLiteral("$top"),
         PlistValue(PlistValue::Dictionary{{QStringLiteral("root"), PlistValue::uid(1)}})},
        {QStringLiteral("$objects"), PlistValue(objects)}}));
}

void decode(benchmark::State &state, const QByteArray &bytes) {
    for ([[maybe_unused]] auto _ : state) {
        auto in =
            ArchiveReader::open(bytes, state.range(0) ? QStringLiteral("ReplyModel") : QStringLiteral("R"));
        if (in) {
            benchmark::DoNotOptimize(in->decodeText(QStringLiteral("content")));
            benchmark::DoNotOptimize(in->decodeValue(QStringLiteral("title")));
        }
    }
}

void floor(benchmark::State &state, const QByteArray &bytes) {
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(PropertyList::readBinary(bytes));
    }
}

void BM_StyledReply(benchmark::State &state) {
    static const QByteArray bytes = replyArchive();
    decode(state, bytes);
}
BENCHMARK(BM_StyledReply)->Arg(1);

void BM_DoublySharedLists(benchmark::State &state) {
    static const QByteArray bytes = nested(41, 2);
    decode(state, bytes);
}
BENCHMARK(BM_DoublySharedLists)->Arg(0);

void BM_DeepLists(benchmark::State &state) {
    static const QByteArray bytes = nested(100000, 1);
    decode(state, bytes);
}
BENCHMARK(BM_DeepLists)->Arg(0);

void floorStyledReply(benchmark::State &state) {
    static const QByteArray bytes = replyArchive();
    floor(state, bytes);
}
BENCHMARK(floorStyledReply);

void floorDoublySharedLists(benchmark::State &state) {
    static const QByteArray bytes = nested(41, 2);
    floor(state, bytes);
}
BENCHMARK(floorDoublySharedLists);

void floorDeepLists(benchmark::State &state) {
    static const QByteArray bytes = nested(100000, 1);
    floor(state, bytes);
}
BENCHMARK(floorDeepLists);

} // namespace

BENCHMARK_MAIN();
