#include "platform/paste/PasteSequencer.h"

#include "platform/input/PasteChord.h"
#include "platform/paste/PasteDesktop.h"

#include <QCoreApplication>
#include <QTimer>

namespace velmora {

PasteRequest PasteRequest::to(const FrontApplication &target, QList<PasteStep> steps) {
    PasteRequest request;
    request.target = target.window;
    request.chord = pasteChordFor(target.desktopId, target.wmInstance, target.wmClass);
    request.steps = std::move(steps);
    return request;
}

PasteSequencer::PasteSequencer(PasteDesktop &desktop, PasteTimings timings, QObject *parent)
    : QObject(parent), m_desktop(desktop), m_timings(timings) {
    m_clock.start();
}

PasteSequencer::~PasteSequencer() = default;

PasteSequencer &PasteSequencer::shared() {
    static PasteSequencer *sequencer =
        new PasteSequencer(X11PasteDesktop::shared(), PasteTimings{}, QCoreApplication::instance());
    return *sequencer;
}

void PasteSequencer::paste(PasteRequest request, QObject *context, std::function<void(PasteOutcome)> done) {
    m_queue.append({std::move(request), context, context != nullptr, std::move(done)});
    if (!m_busy) {
        m_busy = true;
        // Never within the caller's own call: it may still be setting up around us.
        QTimer::singleShot(0, this, &PasteSequencer::next);
    }
}

void PasteSequencer::next() {
    if (m_queue.isEmpty()) {
        if (m_snapshot && m_desktop.clipboardIsOurs()) {
            m_desktop.restoreClipboard(*m_snapshot);
        }
        m_snapshot.reset();
        m_busy = false;
        Q_EMIT idle();
        return;
    }
    const PasteRequest &request = m_queue.constFirst().request;
    const bool empty = std::all_of(request.steps.cbegin(), request.steps.cend(),
                                   [](const PasteStep &step) { return step.content.isEmpty(); });
    if (empty) {
        complete(PasteOutcome::NothingToPaste);
        return;
    }
    // The user's clipboard is saved before the first paste, and again if they copied something since.
    if (!m_snapshot || !m_desktop.clipboardIsOurs()) {
        const quint64 token = ++m_token;
        m_desktop.saveClipboard(this, [this, token](const ClipboardSnapshot &snapshot) {
            if (token == m_token) {
                m_snapshot = snapshot;
                startStep(0);
            }
        });
        return;
    }
    startStep(0);
}

void PasteSequencer::startStep(qsizetype index) {
    const PasteRequest &request = m_queue.constFirst().request;
    m_step = index;
    if (index >= request.steps.size()) {
        if (request.then && index > 0) {
            const KeyChord key = *request.then;
            at(m_clock.elapsed() + request.thenAfter.count(), [this, key] {
                // The paste went in; a target that lost the focus since gets no key, and that is all.
                static_cast<void>(m_desktop.postChord(m_queue.constFirst().request.target, key));
                complete(PasteOutcome::Pasted);
            });
            return;
        }
        complete(PasteOutcome::Pasted);
        return;
    }
    const PasteStep &step = request.steps.at(index);
    if (step.content.isEmpty()) {
        startStep(index + 1);
        return;
    }
    if (index > 0 && !m_desktop.clipboardIsOurs()) {
        complete(PasteOutcome::ClipboardTaken);
        return;
    }
    if (!m_desktop.writeClipboard(step.content)) {
        complete(PasteOutcome::ClipboardUnavailable);
        return;
    }
    m_written = m_clock.elapsed();
    const qint64 chordAt = m_written + step.settle.count();
    const quint64 token = ++m_token;
    if (index > 0) {
        at(chordAt, [this] { postChord(); });
        return;
    }
    m_desktop.activate(request.target, this, m_timings.activation, [this, token, chordAt](bool active) {
        if (token != m_token) {
            return;
        }
        if (!active) {
            complete(PasteOutcome::TargetNotActive);
            return;
        }
        at(chordAt, [this] { postChord(); });
    });
}

void PasteSequencer::postChord() {
    const PasteRequest &request = m_queue.constFirst().request;
    const quint64 token = ++m_token;
    // Watching starts before the chord, so that a quick receiver's fetch counts.
    m_desktop.whenFetched(request.target, this, m_timings.fetch, [this, token] {
        if (token != m_token) {
            return;
        }
        ++m_token;
        at(m_chorded + m_queue.constFirst().request.after.count(), [this] { startStep(m_step + 1); });
    });
    m_chorded = m_clock.elapsed();
    if (!m_desktop.postChord(request.target, request.chord)) {
        complete(PasteOutcome::TargetNotActive);
    }
}

void PasteSequencer::complete(PasteOutcome outcome) {
    ++m_token;
    Job job = m_queue.takeFirst();
    QPointer<PasteSequencer> alive(this);
    const auto report = [&] {
        if (job.done && (!job.hasContext || job.context)) {
            job.done(outcome);
        }
    };
    if (m_queue.isEmpty()) {
        next(); // puts the clipboard back before the last one hears of it
        report();
        return;
    }
    report();
    if (alive) {
        next();
    }
}

void PasteSequencer::at(qint64 whenMs, std::function<void()> action) {
    const qint64 wait = std::max<qint64>(0, whenMs - m_clock.elapsed());
    const quint64 token = m_token;
    QTimer::singleShot(std::chrono::milliseconds(wait), this, [this, token, action = std::move(action)] {
        if (token == m_token) {
            action();
        }
    });
}

} // namespace velmora
