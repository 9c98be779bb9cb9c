// Figures of the built program, each beside its floor, a bare Qt window measured the same way in the same
// run:
//   start to hot key armed   beside   start to a bare list window on screen
//   hot key to the quick-reply window, active   beside   hot key to a bare list window, active
//   pick (a digit key) to the paste chord in the target   beside   the stated 100 ms before the chord
//   idle memory (PSS) after use   beside   the bare list window's after as many showings
//   wakeups while idle for 3 s   beside   the bare list window's
//   memory growth over 1,000 pastes   beside   the bare window's over 1,000 showings
// Runs on a desktop (scripts/bench gives it a private one). The program gets a fresh home with 10,000
// replies.
#include "reply/store/KXCacheTools.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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
constexpr quint8 kOneKey = 10;
constexpr quint8 kVKey = 55;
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

    void typeControlS() { typeControl(kSKey); }
    /// Control with a key, through XTEST as a user types it.
    void typeControl(quint8 key) {
        for (const auto &[type, code] :
             {std::pair{XCB_KEY_PRESS, kControlKey}, std::pair{XCB_KEY_PRESS, key},
              std::pair{XCB_KEY_RELEASE, key}, std::pair{XCB_KEY_RELEASE, kControlKey}}) {
            xcb_test_fake_input(m_c, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        }
        xcb_flush(m_c);
    }

    /// A managed window of the bench's that takes pastes as an editor does: on Ctrl+V it fetches the
    /// clipboard's text. Made once, then activated through the window manager.
    bool activateTarget() {
        if (m_target == XCB_NONE) {
            m_target = xcb_generate_id(m_c);
            const uint32_t values[] = {m_screen->white_pixel, XCB_EVENT_MASK_KEY_PRESS |
                                                                  XCB_EVENT_MASK_PROPERTY_CHANGE |
                                                                  XCB_EVENT_MASK_FOCUS_CHANGE};
            xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_target, m_root, 600, 300, 320, 200, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, m_screen->root_visual,
                              XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
            static const char wmClass[] = "target\0Target";
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_target, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                                sizeof wmClass, wmClass);
            xcb_map_window(m_c, m_target);
            xcb_flush(m_c);
        }
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < kWaitMs) {
            if (window(m_active) == m_target) {
                return true;
            }
            xcb_client_message_event_t message = {};
            message.response_type = XCB_CLIENT_MESSAGE;
            message.format = 32;
            message.window = m_target;
            message.type = m_active;
            message.data.data32[0] = 2; // from a pager: the user asked
            xcb_send_event(m_c, 0, m_root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char *>(&message));
            xcb_flush(m_c);
            drain();
            QThread::msleep(20);
        }
        return false;
    }

    /// Milliseconds on `clock` when the target got Ctrl+V; it then fetches the clipboard as an editor
    /// would, and this answers once that fetch is done. Absent when no chord came.
    std::optional<double> waitForPaste(const QElapsedTimer &clock) {
        std::optional<double> chord;
        while (clock.elapsed() < kWaitMs) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_c)) {
                const quint8 type = event->response_type & 0x7f;
                if (type == XCB_KEY_PRESS) {
                    const auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
                    if (key->event == m_target && key->detail == kVKey && (key->state & kControlMask) != 0) {
                        chord = double(clock.nsecsElapsed()) / 1e6;
                        xcb_convert_selection(m_c, m_target, atom("CLIPBOARD"), atom("UTF8_STRING"),
                                              atom("PASTED"), key->time);
                        xcb_flush(m_c);
                    }
                } else if (type == XCB_SELECTION_NOTIFY && chord) {
                    xcb_delete_property(m_c, m_target, atom("PASTED"));
                    xcb_flush(m_c);
                    std::free(event);
                    return chord;
                }
                std::free(event);
            }
            QThread::usleep(200);
        }
        return chord;
    }

    /// Throws away what came in meanwhile.
    void drain() {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_c)) {
            std::free(event);
        }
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
    xcb_window_t m_target = XCB_NONE;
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
    for ([[maybe_unused]] auto _ : state) {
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
    for ([[maybe_unused]] auto _ : state) {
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
    for ([[maybe_unused]] auto _ : state) {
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

/// Proportional set size in KiB, from the kernel's summary of the process's mappings; -1 when unreadable.
double pssKiB(qint64 pid) {
    QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
    if (!rollup.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray &line : rollup.readAll().split('\n')) {
        if (line.startsWith("Pss:")) {
            return line.mid(4).trimmed().split(' ').value(0).toDouble();
        }
    }
    return -1;
}

/// Times any thread of the process was switched in: each wakeup, whether a timer, a poll or an event.
qint64 contextSwitches(qint64 pid) {
    qint64 total = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task) + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly)) {
            continue;
        }
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.contains("ctxt_switches:")) {
                total += line.split(':').value(1).trimmed().toLongLong();
            }
        }
    }
    return total;
}

/// Wakeups while nothing happens on the desktop for three seconds.
qint64 idleWakeups(qint64 pid) {
    QThread::msleep(1000);
    const qint64 before = contextSwitches(pid);
    QThread::msleep(3000);
    return contextSwitches(pid) - before;
}

/// One use of the program: the hot key over the target, Control-1 on the first row. Answers the milliseconds
/// from the digit key to the chord in the target, absent when it did not come.
std::optional<double> pasteOnce(qint64 pid) {
    Desktop &d = desktop();
    if (!d.activateTarget()) {
        return std::nullopt;
    }
    d.typeControlS();
    QElapsedTimer shown;
    shown.start();
    if (!timeUntil(shown, [pid] { return desktop().windowOf(pid, true); })) {
        return std::nullopt;
    }
    d.drain();
    QElapsedTimer clock;
    clock.start();
    d.typeControl(kOneKey);
    return d.waitForPaste(clock);
}

/// One showing and hiding of the floor's window.
bool showOnce(qint64 pid) {
    Desktop &d = desktop();
    d.typeControlS();
    QElapsedTimer clock;
    clock.start();
    if (!timeUntil(clock, [pid] { return desktop().windowOf(pid, true); })) {
        return false;
    }
    d.typeControlS();
    return timeUntil(clock, [pid] { return !desktop().windowOf(pid, true); }).has_value();
}

/// The program, armed and idle, with its library; and the floor, the bare list window on Control-S.
Started startProgram(const Home &home) {
    waitUntilControlSFree();
    Started started = launch(program(), {QStringLiteral("velmoraoffline://")}, home);
    QThread::msleep(2000);
    return started;
}
Started startFloor(const Home &home) {
    waitUntilControlSFree();
    Started started =
        launch(QCoreApplication::applicationFilePath(), {QStringLiteral("--bare-hot-key")}, home);
    QThread::msleep(2000);
    return started;
}

// The stated timeline: the text is on the clipboard 100 ms before the chord.
constexpr double kStatedChordMs = 100;

void pickToPasteChord(benchmark::State &state) {
    const Home home;
    const Started velmora = startProgram(home);
    for ([[maybe_unused]] auto _ : state) {
        const std::optional<double> ms = pasteOnce(velmora->processId());
        if (!ms) {
            state.SkipWithError("no paste chord reached the target");
            return;
        }
        state.SetIterationTime(*ms / 1000);
        QThread::msleep(300); // the paste ends before the next pick
    }
    state.counters["stated_ms"] = kStatedChordMs;
    state.counters["target_ms"] = kStatedChordMs + 20;
}
BENCHMARK(pickToPasteChord)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

/// Idle memory and wakeups after some use: 20 pastes into the target, or 20 showings of the floor.
void idleAfterUse(benchmark::State &state) {
    constexpr int kUses = 20;
    const Home home;
    for ([[maybe_unused]] auto _ : state) {
        double floorPss = 0;
        qint64 floorWakeups = 0;
        {
            const Started bare = startFloor(home);
            for (int n = 0; n < kUses; ++n) {
                showOnce(bare->processId());
            }
            floorWakeups = idleWakeups(bare->processId());
            floorPss = pssKiB(bare->processId());
        }
        const Started velmora = startProgram(home);
        for (int n = 0; n < kUses; ++n) {
            if (!pasteOnce(velmora->processId())) {
                state.SkipWithError("no paste chord reached the target");
                return;
            }
            QThread::msleep(300);
        }
        state.counters["wakeups_3s"] = double(idleWakeups(velmora->processId()));
        state.counters["floor_wakeups_3s"] = double(floorWakeups);
        state.counters["pss_mib"] = pssKiB(velmora->processId()) / 1024;
        state.counters["floor_pss_mib"] = floorPss / 1024;
        state.counters["target_pss_mib"] = 45;
    }
}
BENCHMARK(idleAfterUse)->Unit(benchmark::kMillisecond)->Iterations(1);

/// Memory before and after 1,000 pastes (after a warm-up of 50), beside the floor's over 1,000 showings.
void growthOverPastes(benchmark::State &state) {
    constexpr int kWarmUp = 50;
    constexpr int kUses = 1000;
    const Home home;
    for ([[maybe_unused]] auto _ : state) {
        double floorGrowth = 0;
        {
            const Started bare = startFloor(home);
            for (int n = 0; n < kWarmUp; ++n) {
                showOnce(bare->processId());
            }
            const double before = pssKiB(bare->processId());
            for (int n = 0; n < kUses; ++n) {
                showOnce(bare->processId());
            }
            QThread::msleep(1000);
            floorGrowth = pssKiB(bare->processId()) - before;
        }
        const Started velmora = startProgram(home);
        const qint64 pid = velmora->processId();
        int pasted = 0;
        double before = 0;
        for (int n = 0; n < kWarmUp + kUses; ++n) {
            if (n == kWarmUp) {
                QThread::msleep(1000);
                before = pssKiB(pid);
            }
            pasted += pasteOnce(pid) ? 1 : 0;
            QThread::msleep(150);
        }
        QThread::msleep(1000);
        state.counters["growth_kib"] = pssKiB(pid) - before;
        state.counters["floor_growth_kib"] = floorGrowth;
        state.counters["pasted"] = pasted;
    }
}
BENCHMARK(growthOverPastes)->Unit(benchmark::kMillisecond)->Iterations(1);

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
