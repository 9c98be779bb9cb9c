#include "platform/pasteboard/Pasteboard.h"

#include "platform/pasteboard/SelectionWorker.h"

#include <QCoreApplication>
#include <QThread>

#include <future>

namespace velmora {

Pasteboard::Pasteboard(QObject *parent)
    : QObject(parent), m_state(std::make_shared<SelectionState>()), m_thread(new QThread(this)) {
    m_thread->setObjectName(QStringLiteral("clipboard"));
    m_worker = new SelectionWorker(m_state);
    m_worker->moveToThread(m_thread);
    m_thread->start();
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { worker->start(); }, Qt::BlockingQueuedConnection);
}

Pasteboard::~Pasteboard() {
    bool stopped = false;
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker, &stopped] {
            worker->stop();
            delete worker;
            stopped = true;
        },
        Qt::BlockingQueuedConnection);
    m_thread->quit();
    m_thread->wait();
    if (!stopped) {
        // Going with the application, whose end no longer hands events to the thread: it has ended now, so
        // nothing else runs the worker while it stops here.
        m_worker->stop();
        delete m_worker;
    }
}

namespace {

QPointer<Pasteboard> &madeGeneral() {
    static QPointer<Pasteboard> made;
    return made;
}

} // namespace

Pasteboard &Pasteboard::general() {
    static Pasteboard *pasteboard = [] {
        auto *made = new Pasteboard(QCoreApplication::instance());
        madeGeneral() = made;
        return made;
    }();
    return *pasteboard;
}

bool Pasteboard::handOverGeneral(std::chrono::milliseconds limit) {
    return madeGeneral().isNull() || madeGeneral()->handOver(limit);
}

bool Pasteboard::handOver(std::chrono::milliseconds limit) {
    if (!isValid() || !holdsOurs()) {
        return true;
    }
    // The worker serves the manager's requests on its own thread while this one waits.
    auto kept = std::make_shared<std::promise<bool>>();
    std::future<bool> answer = kept->get_future();
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker, ms = int(limit.count()), kept] {
            worker->handOver(ms, [kept](bool ok) { kept->set_value(ok); });
        },
        Qt::QueuedConnection);
    // The worker's own limit ends the wait; this one only guards against a worker that never answers.
    if (answer.wait_for(limit + std::chrono::milliseconds(500)) != std::future_status::ready) {
        return false;
    }
    return answer.get();
}

bool Pasteboard::isValid() const {
    return m_state->valid;
}

void Pasteboard::save(QObject *context, std::function<void(const ClipboardSnapshot &)> done,
                      std::chrono::milliseconds limit) {
    QPointer<QObject> guard(context);
    // The worker calls back only while this pasteboard lives: the destructor stops it first.
    auto back = [self = this, guard, done = std::move(done)](ClipboardSnapshot snapshot) {
        QMetaObject::invokeMethod(
            self,
            [guard, done, snapshot = std::move(snapshot)] {
                if (guard) {
                    done(snapshot);
                }
            },
            Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, ms = int(limit.count()), back] { worker->save(ms, back); },
        Qt::QueuedConnection);
}

bool Pasteboard::write(const QList<SelectionFormat> &formats) {
    bool owned = false;
    QMetaObject::invokeMethod(
        m_worker, [&, worker = m_worker] { owned = worker->own(formats); }, Qt::BlockingQueuedConnection);
    return owned;
}

bool Pasteboard::restore(const ClipboardSnapshot &snapshot) {
    return !snapshot.isEmpty() && write(snapshot.formats);
}

bool Pasteboard::holdsOurs() const {
    return m_state->ours;
}

void Pasteboard::whenFetched(QObject *context, std::chrono::milliseconds limit,
                             std::function<void()> callback, quint32 receiver) {
    const int id = ++m_nextWatch;
    QPointer<QObject> guard(context);
    auto back = [self = this, guard, callback = std::move(callback)](int) {
        QMetaObject::invokeMethod(
            self,
            [guard, callback] {
                if (guard) {
                    callback();
                }
            },
            Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker, id, ms = int(limit.count()), quiet = int(kQuiet.count()), receiver, back] {
            worker->watch(id, ms, quiet, receiver, back);
        },
        // Registered before the caller posts its chord, so that the receiver's first request counts.
        Qt::BlockingQueuedConnection);
}

} // namespace velmora
