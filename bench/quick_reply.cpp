// The quick-reply window over a library of 10,000 replies: showing it with its rows, beside a bare Qt list
// window of a hundred rows; a search keystroke; and a page of replies that each hold a 1 MB picture.
#include "reply/ReplyHost.h"
#include "reply/picker/ReplyHeadView.h"
#include "reply/picker/ReplyViewController.h"
#include "reply/picker/ReplyWindowController.h"
#include "reply/picker/SearchField.h"
#include "reply/store/KXCacheTools.h"
#include "settings/ConfigModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <memory>

namespace velmora {
namespace {

constexpr int kReplies = 10000;
constexpr int kGroups = 10;

} // namespace

class BenchHost : public ReplyHost {
public:
    [[nodiscard]] const ConfigModel &config() const override { return m_config; }
    void changeConfig(const std::function<void(ConfigModel &)> &change) override { change(m_config); }
    [[nodiscard]] std::optional<FrontApplication> preActiveApp() const override { return std::nullopt; }
    [[nodiscard]] bool shortcutTop() const override { return false; }
    void setShortcutTop(bool) override {}
    void showSetting() override {}
    void showReplyGroupManager() override {}
    void reloadConfig() override {}

private:
    ConfigModel m_config = ConfigModel::defaultConfig();
};

namespace {

KXCacheTools &library(bool pictures) {
    static QTemporaryDir dir;
    static std::unique_ptr<KXCacheTools> stores[2];
    std::unique_ptr<KXCacheTools> &store = stores[pictures ? 1 : 0];
    if (!store) {
        store = std::make_unique<KXCacheTools>(
            dir.filePath(pictures ? QStringLiteral("pictures.sqlite") : QStringLiteral("reply.sqlite")));
        const QByteArray megabyte(1 << 20, '\x5a');
        store->transaction([&] {
            for (int g = 0; g < kGroups; ++g) {
                store->addReplyGroupWithName(QStringLiteral("Group %1").arg(g));
            }
            const QList<ReplyGroupModel> groups = store->getReplyGroups();
            const int count = pictures ? 100 : kReplies;
            for (int n = 0; n < count; ++n) {
                AttributedText text(
                    QStringLiteral("您好，订单 %1 已经发货，预计三天内送达。Thank you!").arg(n));
                if (pictures) {
                    text.appendPicture(megabyte, QStringLiteral("picture.png"));
                }
                store->addReplyWithTitle(QStringLiteral("Reply %1").arg(n), text, {},
                                         groups[pictures ? 0 : n % kGroups]);
            }
            return true;
        });
    }
    return *store;
}

/// Runs the event loop until the window is on screen (or off it).
void waitExposed(QWidget *window, bool exposed) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 5000 &&
           (window->windowHandle() == nullptr || window->windowHandle()->isExposed() != exposed)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

void bareListWindow(benchmark::State &state) {
    for ([[maybe_unused]] auto _ : state) {
        QListWidget list;
        for (int n = 0; n < 100; ++n) {
            list.addItem(QStringLiteral("Reply %1 您好，订单已经发货").arg(n));
        }
        list.resize(400, 250);
        list.show();
        waitExposed(&list, true);
        state.PauseTiming();
        list.hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(bareListWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void quickReplyWindowShown(benchmark::State &state) {
    ReplyWindowController controller(library(false));
    for ([[maybe_unused]] auto _ : state) {
        controller.showWindow();
        waitExposed(controller.window(), true);
        state.PauseTiming();
        controller.close();
        waitExposed(controller.window(), false);
        state.ResumeTiming();
    }
}
BENCHMARK(quickReplyWindowShown)->Unit(benchmark::kMillisecond)->UseRealTime();

void searchKeystroke(benchmark::State &state) {
    ReplyWindowController controller(library(false));
    SearchField *field = controller.contentViewController()->headView()->searchField();
    const QString texts[] = {QStringLiteral("发货"), QStringLiteral("nowhere")};
    int n = 0;
    for ([[maybe_unused]] auto _ : state) {
        // As the field reports a user's change.
        Q_EMIT field->findChild<QLineEdit *>()->textEdited(texts[n++ % 2]);
    }
}
BENCHMARK(searchKeystroke)->Unit(benchmark::kMillisecond);

void pageOfMegabytePictures(benchmark::State &state) {
    ReplyWindowController controller(library(true));
    for ([[maybe_unused]] auto _ : state) {
        controller.contentViewController()->viewDidAppear();
    }
}
BENCHMARK(pageOfMegabytePictures)->Unit(benchmark::kMillisecond);

// The store's own share of that: reading the page.
void storePageOfMegabytePictures(benchmark::State &state) {
    KXCacheTools &store = library(true);
    const ReplyGroupModel group = store.getReplyGroups().first();
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(store.getReplysWithGroup(group, 1, QString()));
    }
}
BENCHMARK(storePageOfMegabytePictures)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    velmora::BenchHost host;
    velmora::ReplyHost::install(&host);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    velmora::ReplyHost::install(nullptr);
    return 0;
}
