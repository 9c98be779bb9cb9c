// Listing and searching a library of 10,000 replies: what the quick-reply window asks for on every key. And a
// page of 100 replies that each hold a 1 MB picture, beside a page of text replies (the floor): a list reads
// none of the pictures.
#include "reply/store/KXCacheTools.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace velmora {
namespace {

constexpr int kReplies = 10000;
constexpr int kGroups = 10;

AttributedText replyText(int n) {
    AttributedText text;
    text.append(QStringLiteral("您好，订单 %1 已经发货，预计三天内送达。").arg(n, 6, 10, QLatin1Char('0')));
    TextStyle bold;
    bold.bold = true;
    text.append(QStringLiteral(" Thank you for your order! "), bold);
    text.append(QStringLiteral("如有问题请随时联系我们。"));
    return text;
}

// One library for the whole run: filling it takes longer than all the measurements.
KXCacheTools &library() {
    static QTemporaryDir dir;
    static const std::unique_ptr<KXCacheTools> store = [] {
        auto made = std::make_unique<KXCacheTools>(dir.filePath(QStringLiteral("reply.sqlite")));
        made->transaction([&] {
            for (int g = 0; g < kGroups; ++g) {
                made->addReplyGroupWithName(QStringLiteral("Group %1").arg(g));
            }
            const QList<ReplyGroupModel> groups = made->getReplyGroups();
            for (int n = 0; n < kReplies; ++n) {
                made->addReplyWithTitle(QStringLiteral("Reply %1").arg(n), replyText(n), {},
                                        groups[n % kGroups]);
            }
            return true;
        });
        return made;
    }();
    return *store;
}

const ReplyGroupModel kEveryGroup{-1, QStringLiteral("Search"), 0};

void firstPageOfEveryGroup(benchmark::State &state) {
    KXCacheTools &store = library();
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(store.getReplysWithGroup(kEveryGroup, 1, QString()));
    }
}
BENCHMARK(firstPageOfEveryGroup)->Unit(benchmark::kMillisecond);

void lastPageOfOneGroup(benchmark::State &state) {
    KXCacheTools &store = library();
    const ReplyGroupModel group = store.getReplyGroups().value(kGroups / 2);
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(store.getReplysWithGroup(group, kReplies / kGroups / 100, QString()));
    }
}
BENCHMARK(lastPageOfOneGroup)->Unit(benchmark::kMillisecond);

// A text that a few replies hold, one that all hold (a full page decoded), and one that none holds (a scan).
void searchEveryGroup(benchmark::State &state) {
    static const QString texts[] = {QStringLiteral("00042"), QStringLiteral("发货"),
                                    QStringLiteral("nowhere")};
    KXCacheTools &store = library();
    const QString &text = texts[state.range(0)];
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(store.getReplysWithGroup(kEveryGroup, 1, text));
    }
}
BENCHMARK(searchEveryGroup)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// 100 replies with a 1 MB picture each (about 100 MB of file), and 100 text replies in another group.
KXCacheTools &pictureLibrary() {
    static QTemporaryDir dir;
    static const std::unique_ptr<KXCacheTools> store = [] {
        auto made = std::make_unique<KXCacheTools>(dir.filePath(QStringLiteral("reply.sqlite")));
        made->transaction([&] {
            made->addReplyGroupWithName(QStringLiteral("Pictures"));
            made->addReplyGroupWithName(QStringLiteral("Texts"));
            const QList<ReplyGroupModel> groups = made->getReplyGroups();
            QByteArray picture(1 << 20, Qt::Uninitialized);
            for (int n = 0; n < 100; ++n) {
                QRandomGenerator(quint32(n))
                    .fillRange(reinterpret_cast<quint32 *>(picture.data()), picture.size() / 4);
                AttributedText text = replyText(n);
                text.appendPicture(picture, QStringLiteral("photo %1.jpg").arg(n));
                made->addReplyWithTitle(QStringLiteral("Picture %1").arg(n), text, {}, groups[0]);
                made->addReplyWithTitle(QStringLiteral("Text %1").arg(n), replyText(n), {}, groups[1]);
            }
            return true;
        });
        return made;
    }();
    return *store;
}

void firstPageOf(benchmark::State &state, int group) {
    KXCacheTools &store = pictureLibrary();
    const ReplyGroupModel listed = store.getReplyGroups().value(group);
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(store.getReplysWithGroup(listed, 1, QString()));
    }
}
void pageOfPictureReplies(benchmark::State &state) {
    firstPageOf(state, 0);
}
BENCHMARK(pageOfPictureReplies)->Unit(benchmark::kMillisecond);
void floorPageOfTextReplies(benchmark::State &state) {
    firstPageOf(state, 1);
}
BENCHMARK(floorPageOfTextReplies)->Unit(benchmark::kMillisecond);

// What a paste of one of those replies reads: its picture, from its row.
void picturesOfOneListedReply(benchmark::State &state) {
    KXCacheTools &store = pictureLibrary();
    const ReplyModel listed =
        store.getReplysWithGroup(store.getReplyGroups().value(0), 1, QString()).value(0);
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(store.withPictures(listed));
    }
}
BENCHMARK(picturesOfOneListedReply)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora

BENCHMARK_MAIN();
