#pragma once

#include "platform/input/KeyChord.h"
#include "platform/pasteboard/ClipboardSnapshot.h"
#include "platform/pasteboard/PasteboardContent.h"
#include "platform/workspace/FrontApplication.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <optional>

namespace velmora {

class PasteDesktop;

/// One content to paste: written to the clipboard, then the chord, no sooner than `settle` after the write.
struct PasteStep {
    PasteboardContent content;
    std::chrono::milliseconds settle{100};
};

/// A paste into one window: its steps in order (text, then files, say), each with a chord.
struct PasteRequest {
    quint32 target = 0;
    KeyChord chord;
    QList<PasteStep> steps;
    /// The least time from a chord to the next step or the end, also when the receiver fetched sooner.
    std::chrono::milliseconds after{50};
    /// A key posted into the target `thenAfter` once the last step is done (a send's Return), still in this
    /// paste's turn: no later paste's chord can come before it. Like every key, only into the target.
    std::optional<KeyChord> then;
    std::chrono::milliseconds thenAfter{100};

    /// To the given application, with its paste chord (Ctrl+V, or its terminal chord).
    [[nodiscard]] static PasteRequest to(const FrontApplication &target, QList<PasteStep> steps);
};

enum class PasteOutcome {
    Pasted,
    /// No step, or only empty ones: nothing was written and no key posted.
    NothingToPaste,
    /// The target was gone or not active in time (or lost the focus before the chord): no key was posted.
    TargetNotActive,
    /// The clipboard could not be taken.
    ClipboardUnavailable,
    /// The user copied something else during the paste; later steps were left out and their copy stays.
    ClipboardTaken,
};

/// How long a paste waits at most.
struct PasteTimings {
    std::chrono::milliseconds activation{1000};
    std::chrono::milliseconds fetch{3000};
};

/// Runs pastes as steps on the main loop: save the user's clipboard, write the content, activate the target,
/// post the chord once it is active, wait until the receiver has fetched the content (and fallen quiet), go
/// on with the next step, and put the user's clipboard back. Pastes asked for while one runs wait their turn;
/// the user's clipboard is saved before the first and put back once, after the last, unless the user has
/// copied something else meanwhile. Stated delays are the earliest times: each step waits for the receiver.
class PasteSequencer : public QObject {
    Q_OBJECT
public:
    explicit PasteSequencer(PasteDesktop &desktop, PasteTimings timings = {}, QObject *parent = nullptr);
    ~PasteSequencer() override;

    /// The one that the program uses, over the real desktop; made on first use.
    [[nodiscard]] static PasteSequencer &shared();

    /// Queues a paste. `done` runs once it has ended, after the clipboard was put back when it was the last;
    /// it is dropped when `context` is gone (the paste still runs).
    void paste(PasteRequest request, QObject *context = nullptr, std::function<void(PasteOutcome)> done = {});

    /// Whether a paste runs or waits.
    [[nodiscard]] bool isBusy() const { return m_busy; }

Q_SIGNALS:
    /// The last queued paste has ended and the clipboard is back.
    void idle();

private:
    struct Job {
        PasteRequest request;
        QPointer<QObject> context;
        bool hasContext = false;
        std::function<void(PasteOutcome)> done;
    };

    void next();
    void startStep(qsizetype index);
    void postChord();
    void complete(PasteOutcome outcome);
    void at(qint64 whenMs, std::function<void()> action);

    PasteDesktop &m_desktop;
    PasteTimings m_timings;
    QList<Job> m_queue;
    bool m_busy = false;
    std::optional<ClipboardSnapshot> m_snapshot;
    qsizetype m_step = 0;
    qint64 m_written = 0;
    qint64 m_chorded = 0;
    quint64 m_token = 0;
    QElapsedTimer m_clock;
};

} // namespace velmora
