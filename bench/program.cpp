// Figures of the built program, each beside its floor, a bare Qt window measured the same way in the same
// run:
//   start to hot key armed   beside   start to a bare list window on screen
//   hot key to the quick-reply window, active   beside   hot key to a bare list window, active
// Runs on a desktop (scripts/bench gives it a private one). The program gets a fresh home with 10,000
// replies.
#include "reply/store/KXCacheTools.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace velmora {
namespace {

constexpr quint8 kControlKey = 37;
constexpr quint8 kSKey = 39;
constexpr quint16 kControlMask = 4;
constexpr int kReplies = 10000;
constexpr int kWaitMs = 10000;

QString program() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Velmora");
}

/// A connection of the bench's own: it types through XTEST, tries grabs and reads who is on screen.
class Desktop {
public:
    Desktop() {
        int screen = 0;
        m_c = xcb_connect(nullptr, &screen);
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_c));
        for (int i = 0; i < screen; ++i) {
            xcb_screen_next(&it);
        }
        m_root = it.data->root;
        m_screen = it.data;
        m_clientList = atom("_NET_CLIENT_LIST");
        m_active = atom("_NET_ACTIVE_WINDOW");
        m_pid = atom("_NET_WM_PID");
    }
    ~Desktop() { xcb_disconnect(m_c); }

    /// Whether Control-S, typed now, still reaches a window of ours that has the focus: it does not once
    /// another client has grabbed it. (Trying a grab of our own instead would take the key from a program
    /// that is just about to grab it.) The key events come before the answer of a later round trip, so one is
    /// enough.
    bool controlSReachesUs() {
        if (m_window == XCB_NONE) {
            m_window = xcb_generate_id(m_c);
            const uint32_t values[] = {1, XCB_EVENT_MASK_KEY_PRESS};
            xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, m_root, 0, 0, 1, 1, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, m_screen->root_visual,
                              XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
            xcb_map_window(m_c, m_window);
        }
        xcb_set_input_focus(m_c, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
        typeControlS();
        std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
        bool reached = false;
        while (xcb_generic_event_t *event = xcb_poll_for_queued_event(m_c)) {
            reached = reached || ((event->response_type & 0x7f) == XCB_KEY_PRESS &&
                                  reinterpret_cast<xcb_key_press_event_t *>(event)->detail == kSKey);
            std::free(event);
        }
        return reached;
    }

    /// Another client holds Control-S. Only for when no program is about to take it.
    bool controlSTaken() {
        xcb_generic_error_t *error =
            xcb_request_check(m_c, xcb_grab_key_checked(m_c, 0, m_root, kControlMask, kSKey,
                                                        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        if (error != nullptr) {
            std::free(error);
            return true;
        }
        std::free(xcb_request_check(m_c, xcb_ungrab_key_checked(m_c, kSKey, m_root, kControlMask)));
        return false;
    }

    void typeControlS() {
        for (const auto &[type, key] :
             {std::pair{XCB_KEY_PRESS, kControlKey}, std::pair{XCB_KEY_PRESS, kSKey},
              std::pair{XCB_KEY_RELEASE, kSKey}, std::pair{XCB_KEY_RELEASE, kControlKey}}) {
            xcb_test_fake_input(m_c, type, key, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        }
        xcb_flush(m_c);
    }

    /// A managed window of the process is on screen (and active, when asked).
    bool windowOf(qint64 pid, bool active) {
        const std::vector<xcb_window_t> windows =
            active ? std::vector<xcb_window_t>{window(m_active)} : list(m_root, m_clientList);
        for (const xcb_window_t window : windows) {
            if (window == XCB_NONE) {
                continue;
            }
            const std::vector<xcb_window_t> owner = list(window, m_pid, XCB_ATOM_CARDINAL);
            if (!owner.empty() && qint64(owner[0]) == pid && viewable(window)) {
                return true;
            }
        }
        return false;
    }

private:
    /// A window manager may leave a hidden window named as the active one.
    bool viewable(xcb_window_t window) {
        xcb_get_window_attributes_reply_t *attributes =
            xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, window), nullptr);
        const bool mapped = attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        return mapped;
    }
    xcb_atom_t atom(const char *name) {
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, quint16(std::strlen(name)), name), nullptr);
        const xcb_atom_t value = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return value;
    }
    std::vector<xcb_window_t> list(xcb_window_t window, xcb_atom_t property,
                                   xcb_atom_t type = XCB_ATOM_WINDOW) {
        xcb_get_property_reply_t *reply =
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, window, property, type, 0, 1024), nullptr);
        std::vector<xcb_window_t> values;
        if (reply != nullptr && reply->format == 32) {
            const auto *data = static_cast<const xcb_window_t *>(xcb_get_property_value(reply));
            values.assign(data, data + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
        return values;
    }
    xcb_window_t window(xcb_atom_t property) {
        const std::vector<xcb_window_t> values = list(m_root, property);
        return values.empty() ? XCB_NONE : values[0];
    }

    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_root = XCB_NONE;
    xcb_screen_t *m_screen = nullptr;
    xcb_window_t m_window = XCB_NONE;
    xcb_atom_t m_clientList = XCB_ATOM_NONE, m_active = XCB_ATOM_NONE, m_pid = XCB_ATOM_NONE;
};

Desktop &desktop() {
    static Desktop shared;
    return shared;
}

/// Milliseconds until the condition holds, polled; absent when it did not within the limit.
template <typename Condition>
std::optional<double> timeUntil(const QElapsedTimer &clock, Condition condition) {
    while (clock.elapsed() < kWaitMs) {
        if (condition()) {
            return double(clock.nsecsElapsed()) / 1e6;
        }
        QThread::usleep(200);
    }
    return std::nullopt;
}

/// A home of its own for each program started, with the library filled once.
class Home {
public:
    Home() {
        for (const char *sub : {"config", "data", "cache", "runtime", "home"}) {
            QDir().mkpath(m_dir.filePath(QLatin1String(sub)));
        }
        QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString data = m_dir.filePath(QStringLiteral("data/app.velmora.Velmora/Data"));
        QDir().mkpath(data);
        KXCacheTools store(data + QStringLiteral("/reply.sqlite"));
        store.transaction([&] {
            store.addReplyGroupWithName(QStringLiteral("Replies"));
            const ReplyGroupModel group = store.getReplyGroups().value(0);
            for (int n = 0; n < kReplies; ++n) {
                AttributedText text;
                text.append(QStringLiteral("Reply %1: thank you, your order is on its way.").arg(n));
                store.addReplyWithTitle(QStringLiteral("Reply %1").arg(n), text, {}, group);
            }
            return true;
        });
    }
    [[nodiscard]] QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *sub : {"config", "data", "cache", "runtime"}) {
            env.insert(QStringLiteral("XDG_%1_HOME").arg(QString::fromLatin1(sub).toUpper()),
                       m_dir.filePath(QLatin1String(sub)));
        }
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("HOME"), m_dir.filePath(QStringLiteral("home")));
        return env;
    }

private:
    QTemporaryDir m_dir;
};

/// A started program, killed when it goes.
struct Kill {
    void operator()(QProcess *process) const {
        process->kill();
        process->waitForFinished(5000);
        delete process;
    }
};
using Started = std::unique_ptr<QProcess, Kill>;

Started launch(const QString &path, const QStringList &arguments, const Home &home) {
    Started started(new QProcess);
    started->setProcessEnvironment(home.environment());
    // What the program says goes with the figures.
    started->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    started->start(path, arguments);
    started->waitForStarted(kWaitMs);
    return started;
}

void waitUntilControlSFree() {
    QElapsedTimer clock;
    clock.start();
    static_cast<void>(timeUntil(clock, [] { return !desktop().controlSTaken(); }));
}

void startToHotKeyArmed(benchmark::State &state) {
    const Home home;
    for (auto _ : state) {
        waitUntilControlSFree();
        QElapsedTimer clock;
        clock.start();
        const Started velmora = launch(program(), {QStringLiteral("velmoraoffline://")}, home);
        const std::optional<double> ms = timeUntil(clock, [] { return !desktop().controlSReachesUs(); });
        if (!ms) {
            state.SkipWithError("the hot key was not armed");
            return;
        }
        state.SetIterationTime(*ms / 1000);
    }
}
BENCHMARK(startToHotKeyArmed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void floorStartToBareWindow(benchmark::State &state) {
    const Home home;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        const Started bare =
            launch(QCoreApplication::applicationFilePath(), {QStringLiteral("--bare-window")}, home);
        const qint64 pid = bare->processId();
        const std::optional<double> ms = timeUntil(clock, [pid] { return desktop().windowOf(pid, false); });
        if (!ms) {
            state.SkipWithError("the bare window did not come up");
            return;
        }
        state.SetIterationTime(*ms / 1000);
    }
}
BENCHMARK(floorStartToBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

/// Hot key to an active window of the process, then the hot key again to close it.
void hotKeyToWindow(benchmark::State &state, const QString &path, const QStringList &arguments) {
    const Home home;
    waitUntilControlSFree();
    const Started started = launch(path, arguments, home);
    const qint64 pid = started->processId();
    // Armed and idle after start by then, with the window built; probing sooner would show it.
    QThread::msleep(2000);
    bool first = true;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        desktop().typeControlS();
        const std::optional<double> ms = timeUntil(clock, [pid] { return desktop().windowOf(pid, true); });
        if (!ms) {
            state.SkipWithError("no window came up: this build may have no quick-reply window yet");
            return;
        }
        state.SetIterationTime(*ms / 1000);
        if (first) {
            // The first showing after start, in milliseconds.
            state.counters["first_ms"] = *ms;
            first = false;
        }
        desktop().typeControlS();
        QElapsedTimer closing;
        closing.start();
        static_cast<void>(timeUntil(closing, [pid] { return !desktop().windowOf(pid, true); }));
        QThread::msleep(100);
    }
}

void hotKeyToQuickReplyWindow(benchmark::State &state) {
    hotKeyToWindow(state, program(), {QStringLiteral("velmoraoffline://")});
}
BENCHMARK(hotKeyToQuickReplyWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void floorHotKeyToBareListWindow(benchmark::State &state) {
    hotKeyToWindow(state, QCoreApplication::applicationFilePath(), {QStringLiteral("--bare-hot-key")});
}
BENCHMARK(floorHotKeyToBareListWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

/// The rows of the floor's list, made anew for each showing as the quick-reply window reads its rows again.
void fill(QListWidget &window) {
    window.clear();
    for (int n = 0; n < 100; ++n) {
        window.addItem(QStringLiteral("Reply %1: thank you, your order is on its way.").arg(n));
    }
}

/// The floor programs: a bare list window, shown at start or on Control-S (a plain grab of its own).
int runBare(int argc, char **argv, bool onHotKey) {
    QApplication app(argc, argv);
    QListWidget window;
    fill(window);
    window.resize(400, 500);
    if (!onHotKey) {
        window.show();
        return QApplication::exec();
    }
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    for (const quint16 lock : {0, 2, 16, 18}) {
        xcb_grab_key(c, 0, root, kControlMask | lock, kSKey, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
    }
    xcb_flush(c);
    QSocketNotifier notifier(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, &window, [&] {
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            if ((event->response_type & 0x7f) == XCB_KEY_PRESS) {
                if (window.isVisible()) {
                    window.hide();
                } else {
                    fill(window);
                    window.show();
                    window.raise();
                    window.activateWindow();
                }
            }
            std::free(event);
        }
    });
    const int status = QApplication::exec();
    xcb_disconnect(c);
    return status;
}

} // namespace
} // namespace velmora

int main(int argc, char **argv) {
    if (argc > 1 && std::strcmp(argv[1], "--bare-window") == 0) {
        return velmora::runBare(argc, argv, false);
    }
    if (argc > 1 && std::strcmp(argv[1], "--bare-hot-key") == 0) {
        return velmora::runBare(argc, argv, true);
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
