#include "platform/pasteboard/Pasteboard.h"

#include "platform/pasteboard/SelectionWorker.h"

#include <QCoreApplication>
#include <QThread>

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

Pasteboard &Pasteboard::general() {
    static Pasteboard *pasteboard = new Pasteboard(QCoreApplication::instance());
    return *pasteboard;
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
                             std::function<void()> callback) {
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
        [worker = m_worker, id, ms = int(limit.count()), quiet = int(kQuiet.count()), back] {
            worker->watch(id, ms, quiet, back);
        },
        // Registered before the caller posts its chord, so that the receiver's first request counts.
        Qt::BlockingQueuedConnection);
}

} // namespace velmora
